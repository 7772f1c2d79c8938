// The story typewriter fed with arbitrary message bytes and arbitrary clicks and Space presses. Whatever the bytes,
// it must never read past a line, a slot or the message store, and the window must keep its shape.
//
// Input: byte 0 = number of input bytes k (mod 32), in bit 6 the English edition's typewriter, and in bit 7
// whether the unused slots hold the end code ("E", English "^E");
// then k bytes of per-frame input (bit 0 left button, bit 1 Space), used in turn;
// then the messages, one per slot, separated by NUL bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "story/StoryPlayer.h"

namespace {

StoryPlayer* player() {
  static StoryPlayer* p = [] {
    headless::UseHeadless(headless::Options{});
    LibInitialize();
    auto* made = static_cast<StoryPlayer*>(std::calloc(1, sizeof(StoryPlayer)));
    made->releasePoll = [](void*) { headless::ReleaseAll(); };
    made->textColour = MakeColor(255, 255, 255);
    return made;
  }();
  return p;
}

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

// The font libraries keep caches that the leak checker cannot see the owners of; the typewriter allocates nothing.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  StoryPlayer& p = *player();
  const int inputs = data[0] & 31;
  const bool fillWithEnd = (data[0] & 0x80) != 0;
  const bool english = (data[0] & 0x40) != 0;
  p.language = english ? Language::English : Language::Japanese;
  if (size < 1 + static_cast<size_t>(inputs)) return 0;
  const uint8_t* input = data + 1;
  const uint8_t* text = input + inputs;
  size_t textSize = size - 1 - inputs;

  std::memset(p.textLines, 0, sizeof p.textLines);
  p.messageIndex = p.cursor = p.column = p.line = 0;
  p.waiting = p.clearPending = p.endPending = false;
  p.waitFrames = p.stepFrames = p.step = 0;
  p.mouseButtons = 0;
  p.prevLeft = false;
  int slot = 0;
  while (slot < kMessageSlots && textSize > 0) {
    const uint8_t* end = static_cast<const uint8_t*>(std::memchr(text, 0, textSize));
    const size_t length = end ? static_cast<size_t>(end - text) : textSize;
    const size_t kept = length < kMessageBytes - 1 ? length : kMessageBytes - 1;
    std::memcpy(p.messages[slot], text, kept);
    p.messages[slot][kept] = 0;
    ++slot;
    text += end ? length + 1 : length;
    textSize -= end ? length + 1 : length;
  }
  for (; slot < kMessageSlots; ++slot) std::strcpy(p.messages[slot], fillWithEnd ? (english ? "^E" : "E") : "");

  for (int frame = 0; frame < 400; ++frame) {
    const uint8_t in = inputs ? input[frame % inputs] : 0;
    headless::SetKey(KEY_SPACE, (in & 2) != 0);
    headless::SetMouseButton(0, (in & 1) != 0);
    p.mouseButtons = (in & 1) ? 1 : 0;
    p.advanceText();
    p.waitFrames += 1;
    p.stepFrames += 1;
    p.prevLeft = (p.mouseButtons & 1) != 0;

    check(p.line >= 0 && p.line <= 2);
    // A Japanese line counts characters (it wraps at 28), an English one bytes (it breaks before passing 56).
    check(p.column >= 0 && p.column <= (english ? 2 * kLineChars : kLineChars - 1));
    check(p.messageIndex >= 0 && p.messageIndex <= kMessageSlots);
    if (p.messageIndex < kMessageSlots) {
      check(p.cursor >= 0 && static_cast<size_t>(p.cursor) <= std::strlen(p.messages[p.messageIndex]));
    }
    for (const auto& l : p.textLines) check(l[56] == 0);
    if (p.messageIndex == kMessageSlots && !p.waiting) break;
  }
  headless::ReleaseAll();
  return 0;
}
