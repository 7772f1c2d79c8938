#pragma once
// The game's text is Shift-JIS (code page 932) throughout; the story's lines are written in UTF-8 and the fonts
// take UTF-8. One converter for both ways: what does not convert (a byte that starts no character, a character
// cut off at the end, a character the other side lacks) is left out and the rest goes on.
#include <cstddef>
#include <string>

// UTF-8 to code page 932.
std::string toShiftJis(const char* utf8);
// Code page 932 to UTF-8, for drawing, dumps and checks.
std::string toUtf8(const char* shiftJis);
// The same for `length` bytes, into `out`, reusing its memory (the text calls of every frame).
void toUtf8(const char* shiftJis, size_t length, std::string& out);
