# Fails when a text of the program is missing from the shipped English translation: lupdate
# reads the sources into a copy of it, and any entry it had to add is unfinished.
#   cmake -DLUPDATE=… -DOPTIONS=… -DSOURCES=<dir>[;<dir>…] -DTS=<file> -DWORK=<dir> -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/quillet_en.ts)
configure_file(${TS} ${copy} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copy}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()
file(READ ${copy} text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation type=\"unfinished\"" missing
  "${text}")
list(LENGTH missing count)
if(count GREATER 0)
  string(REGEX REPLACE "</source>[^;]*" "" missing "${missing}")
  string(REPLACE "<source>" "\n  " missing "${missing}")
  string(REPLACE ";" "" missing "${missing}")
  message(FATAL_ERROR "${count} text(s) of the program have no English translation in ${TS}"
    " (run: cmake --build build --target update_translations, then translate them):\n${missing}")
endif()
message(STATUS "every text of the program is translated")
