// WINDOW.DAT: read when the window opens, written when it closes. The game's own files (CONFIG.DAT, the saves) are
// never touched for this.
#include "platform/WindowMemory.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/Files.h"
#include "platform/PlatformState.h"
#include "platform/ReplaceFile.h"

namespace {

constexpr const char* kHeader = "kelmora-window 1";
constexpr int kMinSize = 100, kMaxSize = 16384, kMaxOffset = 32768;
// Far more than the file the game writes; anything longer is not one of its files.
constexpr unsigned long kWindowFileLimit = 512;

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

WindowPlacement readWindowFile() {
  std::string text;
  bool cut = false;
  if (readRegularFile(kWindowFile, kWindowFileLimit, text, cut) != FileRead::Read || cut)
    return defaultWindowPlacement();
  return parseWindowPlacement(text);
}

bool writeWindowFile(const WindowPlacement& placement) {
  const std::string text = formatWindowPlacement(placement);
  return replaceFileAtomically(kWindowFile, text.data(), text.size());
}

WindowPlacement fitToDisplays(const WindowPlacement& placement, const DisplayArea* displays, int count) {
  if (count <= 0) return placement;
  WindowPlacement p = placement;
  auto holds = [&](const DisplayArea& d) { return p.w <= d.w && p.h <= d.h; };
  auto overlap = [&](const DisplayArea& d) {
    const long long w = std::min(p.x + p.w, d.x + d.w) - std::max(p.x, d.x);
    const long long h = std::min(p.y + p.h, d.y + d.h) - std::max(p.y, d.y);
    return w > 0 && h > 0 ? w * h : 0;
  };
  const DisplayArea* best = nullptr;
  for (int i = 0; i < count; ++i) {
    if (!holds(displays[i])) continue;
    if (!best || (p.placed && overlap(displays[i]) > overlap(*best))) best = &displays[i];
  }
  if (!best) {
    // Larger than every display: most of it would lie out of sight, and it would hold a huge picture.
    const WindowPlacement plain = defaultWindowPlacement();
    p.w = plain.w;
    p.h = plain.h;
    p.placed = false;
    return p;
  }
  if (!p.placed) {
    // Centred is centred on the first display; a size only another one holds goes there instead.
    if (holds(displays[0])) return p;
    p.placed = true;
    p.x = best->x + (best->w - p.w) / 2;
    p.y = best->y + (best->h - p.h) / 2;
    return p;
  }
  p.x = std::clamp(p.x, best->x, best->x + best->w - p.w);
  p.y = std::clamp(p.y, best->y, best->y + best->h - p.h);
  return p;
}

namespace plat {

WindowPlacement openingPlacement() {
  std::vector<DisplayArea> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  // A place on a display that is gone (a second screen unplugged) would open the window out of sight.
  windowed = fitToDisplays(readWindowFile(), displays.data(), static_cast<int>(displays.size()));
  return windowed;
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
  writeWindowFile(p);
}

} // namespace plat
