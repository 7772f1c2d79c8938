/*
 * Turns the game's stage snapshot into a text of one number a line and back into a running game.
 * Saving builds the whole text in memory before the file is replaced. Loading has the file checked
 * into a local snapshot, and only then resets the game, puts the snapshot in and restores the
 * stage from it.
 */
#include "menus/SaveFile.h"

#include <cstdio>

#include "assets/Fonts.h"
#include "app/GameState.h"
#include "assets/Sounds.h"
#include "platform/ReplaceFile.h"
#include "menus/SaveCheck.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "stage/Roster.h"

const char* const kSlotFiles[layout::kSaveSlots] = {"SAVEDATA1.DAT", "SAVEDATA2.DAT", "SAVEDATA3.DAT"};

namespace {

using Snapshot = GameState::StageSnapshot;

// Callers cast to long long because a plain int would be ambiguous between this overload and the
// double one.
void line(std::string& out, long long v) {
  out += std::to_string(v);
  out += "\r\n";
}

// %g keeps six significant digits, so 123.45678 is written as 123.457 and 412.0 as 412.
void line(std::string& out, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g\r\n", v);
  out += buf;
}

void writePiece(std::string& out, const Snapshot::Piece& p) {
  line(out, static_cast<long long>(p.kind));
  line(out, static_cast<long long>(p.level));
  line(out, static_cast<long long>(p.col));
  line(out, static_cast<long long>(p.row));
  line(out, static_cast<long long>(p.onBoard));
  line(out, p.x);
  line(out, p.y);
}

} // namespace

// The order here is the file format: parseSave reads by position, with no names to go by. A value
// added, dropped or moved must change there too, and kSaveLines with the count.
std::string saveText(const GameState& g) {
  const Snapshot& s = g.snapshot;
  std::string out;
  out.reserve(kSaveLines * 8);
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const Snapshot::Cell& cell = s.cells[c][r];
      line(out, static_cast<long long>(cell.route));
      line(out, static_cast<long long>(cell.occupant));
      line(out, static_cast<long long>(cell.occupantType));
      line(out, static_cast<long long>(cell.aura));
      line(out, static_cast<long long>(cell.fenceLinks));
      line(out, static_cast<long long>(cell.wallLinks));
    }
  }
  for (const Snapshot::Piece& p : s.fighters) writePiece(out, p);
  for (const Snapshot::Piece& p : s.obstacles) writePiece(out, p);
  for (const RosterSlot& r : s.roster) {
    line(out, static_cast<long long>(r.owned));
    line(out, static_cast<long long>(r.inReserve));
    line(out, static_cast<long long>(r.ready));
  }
  line(out, static_cast<long long>(s.monsterLevel));
  line(out, static_cast<long long>(s.materials));
  line(out, static_cast<long long>(s.villageLife));
  line(out, static_cast<long long>(s.gold));
  // Stage and difficulty come from the game itself, not from the snapshot.
  line(out, static_cast<long long>(g.stage));
  line(out, static_cast<long long>(g.difficulty));
  return out;
}

bool saveSlot(GameState& g, const char* name) {
  char path[256];
  std::snprintf(path, sizeof path, "%s", name);
  std::string text = saveText(g);
  // Written beside the old file and renamed over it: a failed write leaves the slot as it was.
  if (!replaceFileAtomically(path, text.data(), text.size())) return false;
  PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);
  return true;
}

void loadSlot(GameState& g, const char* name) {
  char path[256];
  std::snprintf(path, sizeof path, "%s", name);
  // Read into a copy first: a file that is not a whole save of the game is refused as if the slot were empty.
  Snapshot s = g.snapshot;
  int stage = 0;
  int difficulty = 0;
  // On refusal only the frame counter changes; the running game keeps its snapshot and stage.
  if (readSave(path, s, stage, difficulty) != SlotGame) {
    g.modeFrameCounter = 0;
    return;
  }
  // The reset comes before the loaded values are stored, so it cannot wipe them.
  newGameReset(g);
  useBattleFont();
  s.waveTotal = g.waveTotal;  // the files hold no wave count, nor the seconds saved by early calls
  s.earlyCallSeconds = g.earlyCallSeconds;
  g.snapshot = s;
  g.stage = stage;
  g.difficulty = difficulty;
  // Takes only the game, so snapshot, stage and difficulty must be in place by now.
  restoreSnapshot(g);
  g.storyActive = 0;
  g.titleActive = 0;
  g.endingActive = 0;
  g.gameOverActive = 0;
  g.startBannerActive = 0;
  g.clearBannerActive = 0;
  // Play resumes from the save window, whose Next adds one: a file holding stage 3 leads to stage
  // 4.
  g.saveWindowActive = 1;
  g.saveFailedSlot = 0;
  g.bannerX = 1000.0;
  if (g.stage == 6) companionDeparts(g);
  PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);
}
