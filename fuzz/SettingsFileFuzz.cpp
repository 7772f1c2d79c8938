// Any SETTINGS.DAT: reading it stays in bounds, and what the game writes back reads back as the same settings,
// written the same way again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "menus/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string once = formatSettings(parseSettings(text));
  bool foreign = true, damaged = true;
  const std::string twice = formatSettings(parseSettings(once, &foreign, &damaged));
  if (foreign || damaged || twice != once) std::abort();
  return 0;
}
