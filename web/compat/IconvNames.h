/*
 * Declares an iconv_open wrapper that reads the name CP932 as SHIFT_JIS.
 */
#pragma once
// See IconvNames.cpp.
#include <iconv.h>
extern "C" iconv_t QuilletWebIconvOpen(const char* to, const char* from);
