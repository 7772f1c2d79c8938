/*
 * Writes the menu side of the state dump: banner and window flags, settings, slot files and the
 * stage snapshot. The fields go straight into the object the caller has open, so the plain flags
 * become keys of that object, while settings and snapshot get nested ones. Each begin call is
 * closed by its matching end before the next sibling starts, and that order gives the output its
 * shape. The game state is only read, through a const reference.
 */
#include "app/GameState.h"
#include "menus/SlotSummary.h"
#include "tools/sim/Dump.h"

namespace {

// Fighters and obstacles in the snapshot share this piece type, so both lists come out with the
// same keys.
void snapshotPiece(JsonWriter& w, const GameState::StageSnapshot::Piece& p) {
  w.beginObject();
  w.field("kind", p.kind);
  w.field("level", p.level);
  w.field("col", p.col);
  w.field("row", p.row);
  w.field("onBoard", static_cast<int>(p.onBoard));
  w.field("x", p.x);
  w.field("y", p.y);
  w.endObject();
}

} // namespace

void dumpMenus(JsonWriter& w, const GameState& g) {
  w.array("clearBonus", g.clearBonus);
  w.field("bannerX", g.bannerX);
  w.field("optionsOpen", g.optionsOpen);
  w.field("readingOpen", g.readingOpen);
  w.field("loadWindowOpen", g.loadWindowOpen);
  w.field("configDamaged", g.configDamaged);
  w.field("saveFailedSlot", g.saveFailedSlot);
  // SETTINGS.DAT as the game holds it; the lines of keys it does not know are only counted.
  w.beginObject("settings");
  w.field("guideStep", g.settings.guideStep);
  w.field("guideDone", g.settings.guideDone);
  int kept = 0;
  // Each newline counts as one line, so "a=1\nb=2\n" gives 2; a last line without its newline
  // would not be counted.
  for (char c : g.settings.kept) kept += c == '\n';
  w.field("keptLines", kept);
  w.endObject();
  w.field("settingsDamaged", g.settingsDamaged);
  // What the load windows last found in each slot file.
  static const char* const kSlotStates[] = {"unknown", "empty", "game", "damaged"};
  w.beginArray("slotFiles");
  for (const auto& f : g.slotFiles) {
    w.beginObject();
    // The range check comes before the table lookup, so a state of 4 or -1 is written as "?"
    // instead of reading outside the four names.
    w.fieldText("state", f.state >= 0 && f.state <= 3 ? kSlotStates[f.state] : "?");
    w.endObject();
  }
  w.endArray();
  // The slot texts as the slot windows write them on the buttons.
  w.beginArray("slotSummaries");
  // Array elements have no key, hence the null name.
  for (const auto& f : g.slotFiles) w.field(nullptr, slotSummaryText(g.language, f));
  w.endArray();
  const GameState::StageSnapshot& s = g.snapshot;
  w.beginObject("snapshot");
  w.field("villageLife", s.villageLife);
  w.field("gold", s.gold);
  w.field("monsterLevel", s.monsterLevel);
  w.field("materials", s.materials);
  w.field("waveTotal", s.waveTotal);
  w.field("earlyCallSeconds", s.earlyCallSeconds);
  w.beginArray("roster");
  for (const auto& r : s.roster) {
    w.beginObject();
    w.field("owned", static_cast<int>(r.owned));
    w.field("inReserve", static_cast<int>(r.inReserve));
    w.field("ready", static_cast<int>(r.ready));
    w.endObject();
  }
  w.endArray();
  w.beginArray("cells");
  // The nesting follows the storage: the outer array runs over columns and each inner one over the
  // cells of that column.
  for (const auto& column : s.cells) {
    w.beginArray();
    for (const auto& c : column) {
      w.beginObject();
      w.field("route", c.route);
      w.field("occupant", c.occupant);
      w.field("occupantType", c.occupantType);
      w.field("aura", c.aura);
      w.field("fenceLinks", c.fenceLinks);
      w.field("wallLinks", c.wallLinks);
      w.endObject();
    }
    w.endArray();
  }
  w.endArray();
  w.beginArray("fighters");
  for (const auto& p : s.fighters) snapshotPiece(w, p);
  w.endArray();
  w.beginArray("obstacles");
  for (const auto& p : s.obstacles) snapshotPiece(w, p);
  w.endArray();
  w.endObject();
}
