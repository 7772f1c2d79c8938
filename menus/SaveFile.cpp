#include "menus/SaveFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/Fonts.h"
#include "app/GameState.h"
#include "menus/Config.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"
#include "stage/Roster.h"

const char* const kSlotFiles[3] = {"SAVEDATA1.DAT", "SAVEDATA2.DAT", "SAVEDATA3.DAT"};

namespace {

using Snapshot = GameState::StageSnapshot;

void line(std::string& out, long long v) {
  out += std::to_string(v);
  out += "\r\n";
}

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

// Formatted extraction in file order; once a value fails, it and every later one keep their old values.
struct Reader {
  std::ifstream in;
  template <class T> void take(T& field) {
    T value = field;
    if (in >> value) field = value;
  }
  // Flags are read as numbers; one that is neither 0 nor 1 must not wrap into a valid byte (256 would read as 0),
  // so anything out of the byte's range is kept as 2, which the check refuses.
  void takeFlag(unsigned char& field) {
    int value = field;
    if (in >> value) field = static_cast<unsigned char>(value < 0 || value > 255 ? 2 : value);
  }
  void takePiece(Snapshot::Piece& p) {
    take(p.kind);
    take(p.level);
    take(p.col);
    take(p.row);
    takeFlag(p.onBoard);
    take(p.x);
    take(p.y);
  }
};

bool flagOk(int v) { return v == 0 || v == 1; }

bool pieceOnBoardOk(const Snapshot::Piece& p) {
  return p.col >= 0 && p.col < kColumns && p.row >= 0 && p.row < kRows && std::isfinite(p.x) &&
         std::isfinite(p.y) && p.x >= 0 && p.x < 800 && p.y >= 0 && p.y < 600;
}

// A file that saveSlot could not have written is refused whole, as if the slot were empty.
bool validSave(const Snapshot& s, int stage, int difficulty) {
  // A save opens on the save window, whose Next goes on to stage + 1; there is no stage after 9 to go on to.
  if (stage < 0 || stage > 8 || difficulty < 0 || difficulty > 2) return false;
  for (const RosterSlot& r : s.roster) {
    if (!flagOk(r.owned) || !flagOk(r.inReserve) || !flagOk(r.ready)) return false;
  }
  for (const Snapshot::Piece& p : s.fighters) {
    if (!flagOk(p.onBoard) || p.kind < 0 || p.kind > 9 || p.level < 0 || p.level > 99) return false;
    if (p.onBoard && (p.level < 1 || !pieceOnBoardOk(p))) return false;
  }
  for (const Snapshot::Piece& p : s.obstacles) {
    if (!flagOk(p.onBoard)) return false;
    if (p.onBoard && (p.kind < WoodenFence || p.kind > CastleWall || p.level < 1 || p.level > 99 ||
                      !pieceOnBoardOk(p)))
      return false;
  }
  return true;
}

} // namespace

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
  line(out, static_cast<long long>(g.stage));
  line(out, static_cast<long long>(g.difficulty));
  return out;
}

void saveSlot(GameState& g, const char* name) {
  char path[256];
  std::snprintf(path, sizeof path, "%s", name);
  std::string text = saveText(g);
  // Written beside the old file and renamed over it: a failed write leaves the slot as it was.
  replaceFileAtomically(path, text.data(), text.size());
  PlaySoundHandle(g.sounds[12], 1, 1);
}

void loadSlot(GameState& g, const char* name) {
  char path[256];
  std::snprintf(path, sizeof path, "%s", name);
  if (!FileExists(path)) {
    g.modeFrameCounter = 0;
    return;
  }
  // Read into a copy first, so a file with impossible values cannot reach the game at all.
  Snapshot s = g.snapshot;
  int stage = 0;
  int difficulty = g.difficulty;
  {
    Reader r{std::ifstream(path)};
    for (int c = 0; c < kColumns; ++c) {
      for (int row = 0; row < kRows; ++row) {
        Snapshot::Cell& cell = s.cells[c][row];
        r.take(cell.route);
        r.take(cell.occupant);
        r.take(cell.occupantType);
        r.take(cell.aura);
        r.take(cell.fenceLinks);
        r.take(cell.wallLinks);
      }
    }
    for (Snapshot::Piece& p : s.fighters) r.takePiece(p);
    for (Snapshot::Piece& p : s.obstacles) r.takePiece(p);
    for (RosterSlot& slot : s.roster) {
      r.takeFlag(slot.owned);
      r.takeFlag(slot.inReserve);
      r.takeFlag(slot.ready);
    }
    r.take(s.monsterLevel);
    r.take(s.materials);
    r.take(s.villageLife);
    r.take(s.gold);
    r.take(stage);
    r.take(difficulty);
  }
  if (!validSave(s, stage, difficulty)) {
    g.modeFrameCounter = 0;
    return;
  }
  newGameReset(g);
  useBattleFont();
  s.waveTotal = g.waveTotal;  // the files hold no wave count
  g.snapshot = s;
  g.stage = stage;
  g.difficulty = difficulty;
  restoreSnapshot(g);
  g.storyActive = 0;
  g.titleActive = 0;
  g.endingActive = 0;
  g.gameOverActive = 0;
  g.startBannerActive = 0;
  g.clearBannerActive = 0;
  g.saveWindowActive = 1;
  g.bannerX = 1000.0;
  if (g.stage == 6) companionDeparts(g);
  PlaySoundHandle(g.sounds[12], 1, 1);
}
