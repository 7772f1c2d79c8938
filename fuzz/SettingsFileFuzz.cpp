// Any SETTINGS.DAT: reading it stays in bounds, what the game writes back reads back the same, and writing it
// twice changes nothing more (a key of a newer game kept once is kept as it is).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzGame.h"
#include "menus/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string once = formatSettings(parseSettings(text));
  const std::string twice = formatSettings(parseSettings(once));
  if (once != twice) std::abort();
  InFuzzFolder here;
  GameState& g = *fuzzProgram().game;
  std::remove("SETTINGS.DAT.bad");
  writeWhole(kSettingsFile, data, size);
  g.settingsDamaged = 0;
  readSettings(g, kSettingsFile);
  writeSettings(g, kSettingsFile);
  return 0;
}
