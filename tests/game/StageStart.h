#pragma once
// The state a stage starts from, read just before its first battle frame, as named values in a fixed order: what
// every stage start sets whatever the mode (wave tables and driver, HUD, battle menu and its windows, an empty
// monster pool, no removal waiting for the tick), and what the mode and the game bring to it (economy, party,
// board). Two starts are compared value by value; the first differences are named.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameState.h"

namespace whole {

struct StageStart {
  struct Value {
    std::string name;
    double value;
  };
  std::vector<Value> common;  // the same at every stage start of a new game
  std::vector<Value> byMode;  // the same as in a fresh program started the same way
};

// No mode flag is set: the next frame is a battle frame.
inline bool battleFrameNext(const GameState& g) {
  return !(g.titleActive || g.storyActive || g.endingActive || g.startBannerActive || g.clearBannerActive ||
           g.saveWindowActive || g.gameOverActive);
}

inline StageStart stageStart(const GameState& g) {
  StageStart s;
  auto common = [&](std::string name, double v) { s.common.push_back({std::move(name), v}); };
  auto byMode = [&](std::string name, double v) { s.byMode.push_back({std::move(name), v}); };
  auto at = [](const char* base, int i) { return std::string(base) + "[" + std::to_string(i) + "]"; };

  for (int b = 0; b < 10; ++b) {
    common(at("stageWaveCount", b), g.stageWaveCount[b]);
    for (int i = 0; i < 256; ++i) {
      std::string entry = at("waveTable", b) + at("", i);
      common(entry + ".kind", g.waveTable[b][i].kind);
      common(entry + ".count", g.waveTable[b][i].count);
    }
  }
  common("waveIndex", g.waveIndex);
  common("liveMonsters", g.liveMonsters);
  common("waveTotal", g.waveTotal);
  common("earlyCallSeconds", g.earlyCallSeconds);
  common("clearDelay", g.clearDelay);
  common("elapsedFrames", g.elapsedFrames);
  common("modeFrameCounter", g.modeFrameCounter);
  common("battlePaused", g.battlePaused);
  common("loadWindowOpen", g.loadWindowOpen);
  common("optionsOpen", g.optionsOpen);
  common("hoverCol", g.hoverCol);
  common("hoverRow", g.hoverRow);
  common("selectedIndex", g.selectedIndex);
  common("selectedType", g.selectedType);
  common("clickConsumed", g.clickConsumed);
  common("popupX", g.popupX);
  common("popupY", g.popupY);
  common("placingFighter", g.placingFighter);
  common("placingIndex", g.placingIndex);
  common("placingBuilding", g.placingBuilding);
  common("placingKind", g.placingKind);
  common("dismissOpen", g.dismissOpen);
  common("dismissSlot", g.dismissSlot);
  common("infoOpen", g.infoOpen);
  common("infoKind", g.infoKind);
  int monsters = 0, effects = 0, notices = 0, counted = 0;
  for (const Actor& m : g.monsters) monsters += m.active, notices += m.removedNotice;
  for (const Actor& f : g.fighters) notices += f.removedNotice;
  for (const Obstacle& o : g.obstacles) notices += o.removedNotice;
  for (const HitEffect& h : g.hitEffects) effects += h.active;
  for (const auto& column : g.cells)
    for (const BoardCell& cell : column) counted += cell.monsterCount;
  common("active monsters", monsters);
  common("active hit effects", effects);
  common("removal notices waiting", notices);
  common("monsters counted in cells", counted);

  byMode("stage", g.stage);
  byMode("difficulty", g.difficulty);
  byMode("villageLife", g.villageLife);
  byMode("gold", g.gold);
  byMode("materials", g.materials);
  byMode("monsterLevel", g.monsterLevel);
  byMode("routesDirty", g.routesDirty);
  for (int i = 0; i < 3; ++i) byMode(at("clearBonus", i), g.clearBonus[i]);
  for (int i = 0; i < 37; ++i) {
    const GameState::RosterSlot& r = g.roster[i];
    byMode(at("roster", i) + ".owned", r.owned);
    byMode(at("roster", i) + ".inReserve", r.inReserve);
    byMode(at("roster", i) + ".ready", r.ready);
  }
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const BoardCell& cell = g.cells[c][r];
      std::string name = at("cells", c) + at("", r);
      byMode(name + ".route", cell.route);
      byMode(name + ".occupant", cell.occupant);
      byMode(name + ".occupantType", cell.occupantType);
      byMode(name + ".aura", cell.aura);
      byMode(name + ".fenceLinks", cell.fenceLinks);
      byMode(name + ".wallLinks", cell.wallLinks);
    }
  }
  for (int i = 0; i < kFighterSlots; ++i) {
    const Actor& f = g.fighters[i];
    std::string name = at("fighters", i);
    byMode(name + ".active", f.active);
    if (!f.active && !g.roster[i].owned) continue;  // what a free slot still holds is never shown or used
    byMode(name + ".kind", f.kind);
    byMode(name + ".level", f.level);
    byMode(name + ".hp", f.hp);
    byMode(name + ".maxHp", f.maxHp);
    if (!f.active) continue;
    byMode(name + ".col", f.col);
    byMode(name + ".row", f.row);
    byMode(name + ".x", f.x);
    byMode(name + ".y", f.y);
    byMode(name + ".state", f.state);
  }
  for (int j = 0; j < kObstacleSlots; ++j) {
    const Obstacle& o = g.obstacles[j];
    std::string name = at("obstacles", j);
    byMode(name + ".active", o.active);
    if (!o.active) continue;
    byMode(name + ".kind", o.kind);
    byMode(name + ".level", o.level);
    byMode(name + ".col", o.col);
    byMode(name + ".row", o.row);
    byMode(name + ".hp", o.hp);
    byMode(name + ".tile", o.tile);
  }
  return s;
}

// The first values that differ between two readings ("" when none does), as "name: expected, found" lines.
inline std::string differences(const std::vector<StageStart::Value>& expected,
                               const std::vector<StageStart::Value>& found) {
  std::string out;
  int reported = 0;
  size_t n = expected.size() < found.size() ? expected.size() : found.size();
  for (size_t i = 0; i < n && reported < 12; ++i) {
    const StageStart::Value& e = expected[i];
    const StageStart::Value& f = found[i];
    if (e.name == f.name && e.value == f.value) continue;
    char line[200];
    if (e.name == f.name) std::snprintf(line, sizeof line, "%s: %g, found %g\n", e.name.c_str(), e.value, f.value);
    else std::snprintf(line, sizeof line, "%s expected, found %s\n", e.name.c_str(), f.name.c_str());
    out += line;
    ++reported;
    if (e.name != f.name) break;  // the lists no longer line up
  }
  if (reported == 0 && expected.size() != found.size()) out += "the readings differ in length\n";
  return out;
}

}  // namespace whole
