// Any SAVEDATA file: loading and restoring it never reaches outside the board, the pools or the roster.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzGame.h"
#include "menus/SaveFile.h"
#include "stage/Lifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program& p = fuzzProgram();
  GameState& g = *p.game;
  newGameReset(g);
  writeWhole("SAVEDATA1.DAT", data, size);
  loadSlot(g, "SAVEDATA1.DAT");
  // A few frames of the window the load opened on, then the game it prepared.
  for (int i = 0; i < 2; ++i) runFrame(p);
  g.saveWindowActive = 0;
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  for (int i = 0; i < 2; ++i) runFrame(p);
  return 0;
}
