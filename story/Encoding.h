#pragma once
// The story's lines are kept in UTF-8 in the source and drawn in Shift-JIS (code page 932).
#include <string>

// UTF-8 to code page 932. A character the code page lacks is left out.
std::string toShiftJis(const char* utf8);
// Code page 932 to UTF-8, for dumps and checks. Bytes that form no character are left out.
std::string toUtf8(const char* shiftJis);
