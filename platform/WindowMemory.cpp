// WINDOW.DAT: read when the window opens, written when it closes. The game's own files (CONFIG.DAT, the saves) are
// never touched for this.
#include "platform/WindowMemory.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/PlatformState.h"

namespace {

constexpr const char* kHeader = "kelmora-window 1";
constexpr int kMinSize = 100, kMaxSize = 16384, kMaxOffset = 32768;

// The windowed size and place the window returns to; kept while it is fullscreen.
WindowPlacement windowed = defaultWindowPlacement();

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// "key v1 v2 ..." with exactly `count` integers and nothing after them.
bool readValues(const std::string& line, const char* key, int* values, int count) {
  std::istringstream words(line);
  std::string word;
  if (!(words >> word) || word != key) return false;
  for (int i = 0; i < count; ++i)
    if (!(words >> values[i])) return false;
  return !(words >> word);
}

bool nextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

} // namespace

WindowPlacement defaultWindowPlacement() { return WindowPlacement{800, 600, false, 0, 0, false}; }

// Header, "size W H", an optional "position X Y", "fullscreen 0|1", nothing else.
WindowPlacement parseWindowPlacement(const std::string& text) {
  const WindowPlacement plain = defaultWindowPlacement();
  std::istringstream in(text);
  std::string line;
  if (!nextLine(in, line) || line != kHeader) return plain;
  WindowPlacement p = plain;
  int size[2], position[2], full = 0;
  if (!nextLine(in, line) || !readValues(line, "size", size, 2)) return plain;
  if (!within(size[0], kMinSize, kMaxSize) || !within(size[1], kMinSize, kMaxSize)) return plain;
  p.w = size[0];
  p.h = size[1];
  if (!nextLine(in, line)) return plain;
  if (line.rfind("position", 0) == 0) {
    if (!readValues(line, "position", position, 2)) return plain;
    if (!within(position[0], -kMaxOffset, kMaxOffset) || !within(position[1], -kMaxOffset, kMaxOffset)) return plain;
    p.placed = true;
    p.x = position[0];
    p.y = position[1];
    if (!nextLine(in, line)) return plain;
  }
  if (!readValues(line, "fullscreen", &full, 1) || !within(full, 0, 1)) return plain;
  p.fullscreen = full == 1;
  while (nextLine(in, line))
    if (!line.empty()) return plain;
  return p;
}

std::string formatWindowPlacement(const WindowPlacement& p) {
  char text[160];
  char position[64] = "";
  if (p.placed) std::snprintf(position, sizeof position, "position %d %d\r\n", p.x, p.y);
  std::snprintf(text, sizeof text, "%s\r\nsize %d %d\r\n%sfullscreen %d\r\n", kHeader, p.w, p.h, position,
                p.fullscreen ? 1 : 0);
  return text;
}

namespace plat {

namespace {

// At least this much of the window must lie on a display for its remembered place to be used.
constexpr int kVisibleW = 64, kVisibleH = 32;

bool onSomeDisplay(const WindowPlacement& p) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    SDL_Rect window{p.x, p.y, p.w, p.h}, common;
    if (SDL_IntersectRect(&window, &bounds, &common) && common.w >= kVisibleW && common.h >= kVisibleH) return true;
  }
  return false;
}

} // namespace

WindowPlacement openingPlacement() {
  WindowPlacement p = defaultWindowPlacement();
  std::ifstream in(kWindowFile, std::ios::binary);
  if (in) {
    char text[512];
    in.read(text, sizeof text);
    p = parseWindowPlacement(std::string(text, static_cast<size_t>(in.gcount())));
  }
  // A place on a display that is gone (a second screen unplugged) would open the window out of sight.
  if (p.placed && !onSomeDisplay(p)) p.placed = false;
  windowed = p;
  return p;
}

// Called on every move and resize of the window and before it goes fullscreen; a fullscreen window's geometry is
// not the one to return to.
void rememberWindowed(SDL_Window* window) {
  if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return;
  SDL_GetWindowSize(window, &windowed.w, &windowed.h);
  SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
  // The window manager puts a new window's frame where it is asked to, so the frame's corner is what is kept
  // (the inside's corner would creep down by the title bar every run).
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
    windowed.x -= left;
    windowed.y -= top;
  }
  windowed.placed = true;
}

// What the window's own events and the fullscreen toggle kept: right after leaving fullscreen SDL may still report
// the fullscreen size until the window manager has restored the window.
void saveWindowPlacement(SDL_Window* window) {
  if (!window) return;
  WindowPlacement p = windowed;
  p.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  const std::string text = formatWindowPlacement(p);
  const std::string temporary = std::string(kWindowFile) + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) return;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) == 0 && written) std::rename(temporary.c_str(), kWindowFile);
  else std::remove(temporary.c_str());
}

} // namespace plat
