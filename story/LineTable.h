#pragma once
// How the line files (story/Lines*.cpp) hand out the table of lines of a scene.

// Sets `lines` to the table and returns how many lines it holds.
template <int N>
int giveLines(const char* const (&table)[N], const char* const** lines) {
  *lines = table;
  return N;
}
