/*
 * Writes the stage and wave counters, the waves from the current one on, the village's resources,
 * the roster and the draw list into the caller's open object. The game state is taken by const
 * reference and only read.
 */
#include "app/GameState.h"
#include "tools/sim/Dump.h"

void dumpWaves(JsonWriter& w, const GameState& game) {
  w.field("stage", game.stage);
  w.field("waveIndex", game.waveIndex);
  w.field("liveMonsters", game.liveMonsters);
  w.field("monsterLevel", game.monsterLevel);
  w.field("waveTotal", game.waveTotal);
  w.field("earlyCallSeconds", game.earlyCallSeconds);
  w.field("clearDelay", game.clearDelay);
  w.field("elapsedFrames", game.elapsedFrames);
  // modeFrameCounter, the wave timer in battle, is written with the frame fields.
  w.array("stageWaveCount", game.stageWaveCount);
  // The current block from the current entry to the end of its list.
  w.beginArray("waves");
  // A stage outside 0 to 9 is not looked up in waveTable and gives an empty waves array.
  if (game.stage >= 0 && game.stage < 10) {
    // The bounds are tested before each read, so a negative waveIndex or a list without an end
    // mark stays within 0 to 255. The first negative count ends the list: from waveIndex 3 with a
    // count of -1 at entry 6, entries 3, 4 and 5 are written.
    for (int i = game.waveIndex; i >= 0 && i < 256; ++i) {
      const GameState::WaveEntry& e = game.waveTable[game.stage][i];
      if (e.count < 0) break;
      w.beginObject();
      w.field("index", i);
      w.field("kind", e.kind);
      w.field("count", e.count);
      w.endObject();
    }
  }
  w.endArray();
  w.field("villageLife", game.villageLife);
  w.field("gold", game.gold);
  w.field("materials", game.materials);
  w.beginArray("roster");
  for (const GameState::RosterSlot& r : game.roster) {
    w.beginObject();
    w.field("owned", static_cast<int>(r.owned));
    w.field("inReserve", static_cast<int>(r.inReserve));
    w.field("ready", static_cast<int>(r.ready));
    w.endObject();
  }
  w.endArray();
  w.beginArray("drawList");
  for (int key : game.drawList) w.value(key);
  w.endArray();
}
