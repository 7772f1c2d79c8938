#pragma once
// The window remembers itself: its size, position and fullscreen state are kept across runs in a small file of its
// own in the working folder. The text form and the fitting onto the displays are pure, so they are checked without a
// window; anything damaged or foreign in the file gives the plain start, 800 × 600 windowed.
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

// WINDOW.DAT in the working folder. Only a regular file is read, never with a call that could block; it is written
// whole, as the game's other files are.
WindowPlacement readWindowFile();
bool writeWindowFile(const WindowPlacement& placement);

// A display's rectangle on the desktop.
struct DisplayArea {
  int x, y, w, h;
};

// Where a remembered window opens on these displays: wholly on one that holds its size, moved no further than
// that needs (onto the display it overlaps most); a size no display holds gives the plain 800 × 600 window,
// centred. With no displays to go by it is left as it is.
WindowPlacement fitToDisplays(const WindowPlacement& placement, const DisplayArea* displays, int count);
