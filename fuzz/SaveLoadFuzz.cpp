// Any SAVEDATA file: loading and restoring it never reaches outside the board, the pools or the roster, and the
// game it prepared plays into its next stage's battle and first wave without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzGame.h"
#include "menus/SaveFile.h"
#include "stage/Lifecycle.h"
#include "stage/Waves.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InFuzzFolder here;
  Program& p = fuzzProgram();
  GameState& g = *p.game;
  newGameReset(g);
  writeWhole("SAVEDATA1.DAT", data, size);
  loadSlot(g, "SAVEDATA1.DAT");
  if (!g.saveWindowActive) return 0;  // refused, as an empty slot: nothing changed
  // A frame of the save window the load opened on, then on as its Next button goes, past the scene and the banner.
  stepProgram(p);
  g.saveWindowActive = 0;
  g.stage += 1;
  g.waveIndex = 0;
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  stepProgram(p);
  // The first wave, called at once, until its monsters are on the board and have taken a few steps.
  callNextWave(g);
  for (int i = 0; i < 40; ++i) stepProgram(p);
  return 0;
}
