#pragma once
// The window remembers itself: its size, position and fullscreen state are kept across runs in a small file of its
// own in the working folder. The text form is pure, so it is checked without a window; anything damaged or foreign
// in the file gives the plain start, 800 × 600 windowed.
#include <string>

constexpr const char* kWindowFile = "WINDOW.DAT";

struct WindowPlacement {
  int w, h;         // the window's inside while windowed (also while fullscreen: the size it returns to)
  bool placed;      // x and y are known
  int x, y;         // the top-left corner of the window's frame on the desktop
  bool fullscreen;
};

WindowPlacement defaultWindowPlacement();
WindowPlacement parseWindowPlacement(const std::string& text);
std::string formatWindowPlacement(const WindowPlacement& placement);
