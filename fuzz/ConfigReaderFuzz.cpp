// Any CONFIG.DAT: reading it, applying its volumes, preparing a new game and writing it back stay in bounds.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzGame.h"
#include "menus/Config.h"
#include "stage/Lifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InFuzzFolder here;
  GameState& g = *fuzzProgram().game;
  std::remove("CONFIG.DAT.bad");
  writeWhole("CONFIG.DAT", data, size);
  readConfig(g, "CONFIG.DAT");
  applyMusicVolume(g, g.musicVolume * 10);
  applySoundVolume(g, g.soundVolume * 10);
  newGameReset(g);
  for (int i = 0; i < 3; ++i) stepProgram(fuzzProgram());
  writeConfig(g, "CONFIG.DAT");
  return 0;
}
