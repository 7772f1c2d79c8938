// Any WINDOW.DAT: the parser gives the plain window or a placement within its ranges, what the game writes back for
// it reads back the same, and on any of a few desktops it opens wholly on a display that holds it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/WindowMemory.h"

namespace {

bool same(const WindowPlacement& a, const WindowPlacement& b) {
  return a.w == b.w && a.h == b.h && a.placed == b.placed && a.fullscreen == b.fullscreen &&
         (!a.placed || (a.x == b.x && a.y == b.y));
}

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

void check(bool ok) {
  if (!ok) std::abort();
}

const DisplayArea kOne[] = {{0, 0, 1920, 1080}};
const DisplayArea kTwo[] = {{0, 0, 1024, 768}, {1024, -200, 2560, 1440}};
const DisplayArea kLeft[] = {{-1280, 0, 1280, 1024}, {0, 0, 800, 600}};

void opensOn(const WindowPlacement& p, const DisplayArea* displays, int count) {
  const WindowPlacement o = fitToDisplays(p, displays, count);
  check(o.fullscreen == p.fullscreen);
  bool held = false;
  for (int i = 0; i < count; ++i) {
    const DisplayArea& d = displays[i];
    if (o.w > d.w || o.h > d.h) continue;
    held = held || !o.placed || (o.x >= d.x && o.y >= d.y && o.x + o.w <= d.x + d.w && o.y + o.h <= d.y + d.h);
  }
  // Held by a display, or the plain window when none can hold it.
  check(held || (o.w == 800 && o.h == 600 && !o.placed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const WindowPlacement p = parseWindowPlacement(std::string(reinterpret_cast<const char*>(data), size));
  check(within(p.w, 100, 16384) && within(p.h, 100, 16384));
  check(!p.placed || (within(p.x, -32768, 32768) && within(p.y, -32768, 32768)));
  check(same(parseWindowPlacement(formatWindowPlacement(p)), p));
  opensOn(p, kOne, 1);
  opensOn(p, kTwo, 2);
  opensOn(p, kLeft, 2);
  return 0;
}
