#include "menus/SaveCheck.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/Files.h"
#include "menus/SaveFile.h"
#include "stage/Roster.h"
#include "stage/Waves.h"

namespace {

using Snapshot = GameState::StageSnapshot;

// The longest line saveSlot writes is a double such as "-1.23457e+308"; a file longer than this many bytes a line
// is not one of its files, and is never read further.
constexpr unsigned long kSaveBytesLimit = static_cast<unsigned long>(kSaveLines) * 16;

// Walks the text line by line; every value must fill its line exactly.
struct LineReader {
  std::string_view text;
  size_t at = 0;
  bool ok = true;

  std::string_view next() {
    if (!ok) return {};
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos || end == at || text[end - 1] != '\r') {
      ok = false;
      return {};
    }
    std::string_view line = text.substr(at, end - 1 - at);
    at = end + 1;
    if (line.find('\r') != std::string_view::npos) ok = false;
    return line;
  }
  template <class T> void integer(T& out) {
    std::string_view s = next();
    if (!ok) return;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end != s.data() + s.size()) ok = false;
  }
  void flag(unsigned char& out) {
    int v = 0;
    integer(v);
    if (v != 0 && v != 1) ok = false;
    out = static_cast<unsigned char>(v);
  }
  void real(double& out) {
    std::string_view s = next();
    if (!ok) return;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // "nan" and "inf" parse, but saveSlot never writes them.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(out)) ok = false;
  }
  void piece(Snapshot::Piece& p) {
    integer(p.kind);
    integer(p.level);
    integer(p.col);
    integer(p.row);
    flag(p.onBoard);
    real(p.x);
    real(p.y);
  }
  bool atEnd() const { return ok && at == text.size(); }
};

bool pieceOnBoardOk(const Snapshot::Piece& p) {
  return p.col >= 0 && p.col < kColumns && p.row >= 0 && p.row < kRows && p.x >= 0 && p.x < 800 && p.y >= 0 &&
         p.y < 600;
}

// The values a save of the game can hold: what a stage clear leaves, and nothing the restore could overflow with.
bool reachable(const Snapshot& s, int stage, int difficulty) {
  // A save opens on the save window, whose Next goes on to stage + 1; there is no stage after 9 to go on to.
  if (stage < 0 || stage > 8 || difficulty < 0 || difficulty > 2) return false;
  // The level starts at 1 and every stage raises it by more than its clear lowers it; it is clamped to the top.
  if (s.monsterLevel < 1 || s.monsterLevel > kMaxMonsterLevel) return false;
  if (s.gold < 0 || s.materials < 0 || s.villageLife < 0) return false;
  for (const Snapshot::Piece& p : s.fighters) {
    if (!fighterKind(p.kind) || p.level < 0 || p.level > 99) return false;
    if (p.onBoard && (p.level < 1 || !pieceOnBoardOk(p))) return false;
  }
  for (const Snapshot::Piece& p : s.obstacles) {
    if (p.onBoard && (!buildingKind(p.kind) || p.level < 1 || p.level > 99 ||
                      !pieceOnBoardOk(p)))
      return false;
  }
  return true;
}

} // namespace

bool parseSave(const std::string& text, Snapshot& s, int& stage, int& difficulty) {
  LineReader r{text};
  // The board is stored but rebuilt from the pieces on loading, so its values need only be numbers.
  for (int c = 0; c < kColumns; ++c) {
    for (int row = 0; row < kRows; ++row) {
      Snapshot::Cell& cell = s.cells[c][row];
      r.integer(cell.route);
      r.integer(cell.occupant);
      r.integer(cell.occupantType);
      r.integer(cell.aura);
      r.integer(cell.fenceLinks);
      r.integer(cell.wallLinks);
    }
  }
  for (Snapshot::Piece& p : s.fighters) r.piece(p);
  for (Snapshot::Piece& p : s.obstacles) r.piece(p);
  for (RosterSlot& slot : s.roster) {
    r.flag(slot.owned);
    r.flag(slot.inReserve);
    r.flag(slot.ready);
  }
  r.integer(s.monsterLevel);
  r.integer(s.materials);
  r.integer(s.villageLife);
  r.integer(s.gold);
  r.integer(stage);
  r.integer(difficulty);
  return r.atEnd() && reachable(s, stage, difficulty);
}

SlotState readSave(const char* path, Snapshot& s, int& stage, int& difficulty) {
  std::string text;
  bool cut = false;
  switch (readRegularFile(path, kSaveBytesLimit, text, cut)) {
    case FileRead::Missing: return SlotEmpty;
    case FileRead::Unreadable: return SlotDamaged;
    case FileRead::Read: break;
  }
  return !cut && parseSave(text, s, stage, difficulty) ? SlotGame : SlotDamaged;
}

SlotState slotState(GameState& g, int k) {
  // The file as the folder shows it now; a file that is not there (or not a regular file) has the key 0, 0, 0.
  GameState::SlotFile now{};
  struct stat st;
  bool present = ::stat(kSlotFiles[k], &st) == 0 && S_ISREG(st.st_mode);
  if (present) {
    now.inode = static_cast<long long>(st.st_ino);
    now.size = static_cast<long long>(st.st_size);
    now.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  }
  GameState::SlotFile& known = g.slotFiles[k];
  bool same = known.state != SlotUnknown && (known.state != SlotEmpty) == present && known.inode == now.inode &&
              known.size == now.size && known.modified == now.modified;
  if (same) return static_cast<SlotState>(known.state);
  static Snapshot scratch;
  int stage = 0, difficulty = 0;
  now.state = present ? readSave(kSlotFiles[k], scratch, stage, difficulty) : SlotEmpty;
  if (now.state == SlotGame) {
    now.stage = stage;
    now.difficulty = difficulty;
    now.savedAt = static_cast<long long>(st.st_mtim.tv_sec);
  }
  known = now;
  return static_cast<SlotState>(known.state);
}
