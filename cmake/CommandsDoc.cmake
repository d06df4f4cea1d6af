# Writes docs/commands.md from the command table, or with CHECK fails when the committed file is
# not what the table makes now.
#   cmake -DTOOL=<quillet-commands> -DDOC=<docs/commands.md> [-DCHECK=ON] -P CommandsDoc.cmake
execute_process(COMMAND ${TOOL} RESULT_VARIABLE status OUTPUT_VARIABLE made ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed (${status}): ${err}")
endif()
if(NOT CHECK)
  file(WRITE ${DOC} "${made}")
  message(STATUS "wrote ${DOC}")
  return()
endif()
set(committed "")
if(EXISTS ${DOC})
  file(READ ${DOC} committed)
endif()
if(NOT committed STREQUAL made)
  message(FATAL_ERROR "${DOC} is not what the command table makes now"
    " (run: cmake --build build --target update_docs, and commit the file)")
endif()
message(STATUS "${DOC} matches the command table")
