// Any CONFIG.DAT: reading it, applying its volumes and preparing a new game stay in bounds.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzGame.h"
#include "menus/Config.h"
#include "stage/Lifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameState& g = *fuzzProgram().game;
  writeWhole("CONFIG.DAT", data, size);
  readConfig(g, "CONFIG.DAT");
  applyMusicVolume(g, g.musicVolume * 10);
  applySoundVolume(g, g.soundVolume * 10);
  newGameReset(g);
  for (int i = 0; i < 3; ++i) runFrame(fuzzProgram());
  return 0;
}
