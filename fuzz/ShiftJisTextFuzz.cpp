// Arbitrary bytes as Shift-JIS text: measuring, drawing and choosing a face must never read past the string.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = [] {
    headless::UseHeadless(headless::Options{});
    return LibInitialize() == 0;
  }();
  if (!started) return 0;
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  int style = size > 0 ? (data[0] & 1) * 2 : 0;
  SetTextStyle(style);
  SetTextSize(size > 1 ? 8 + data[1] % 24 : 16);
  MeasureText(text.data(), static_cast<int>(size));
  DrawTextAt(0, 0, text.data(), -1, 0);
  SetTextFace(text.data(), -1);
  DrawTextFormat(0, 20, -1, "%s", text.data());
  return 0;
}
