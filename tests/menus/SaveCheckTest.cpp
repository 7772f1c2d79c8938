// Which save files load: the game's own at every extreme it can reach; any file the game did not write is refused
// whole, exactly as if the slot were empty, and the load windows mark the slot; flags that only look valid after
// wrapping into a byte and a stage without a next stage are refused too. Folders and FIFOs in a slot's place count
// as no file and never block.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battle/Routing.h"
#include "menus/SaveCheck.h"
#include "menus/SaveFile.h"
#include "menus/SaveWindow.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "stage/Waves.h"
#include "tests/support/PastTheTitle.h"

namespace {

using Lines = std::vector<std::string>;

Lines split(const std::string& text) {
  Lines out;
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    out.push_back(text.substr(at, end - at));
  return out;
}

std::string join(const Lines& lines) {
  std::string t;
  for (const std::string& s : lines) t += s + "\r\n";
  return t;
}

// Line numbers (from 0) of the values the cases change.
constexpr int kFirstRoute = 0;
constexpr int kKyoukaKind = 1938, kKyoukaX = 1938 + 5, kKyoukaY = 1938 + 6, kKyoukaLevel = 1938 + 1;
constexpr int kReserveKind = 1938 + 7 * 20;  // a fighter slot off the board
constexpr int kFirstOwned = 4430;
constexpr int kMonsterLevel = 4538, kMaterials = 4539, kLife = 4540, kGold = 4541;

Lines with(Lines l, int line, const char* value) {
  l[line] = value;
  return l;
}

// A game on the save window of a cleared stage 3, Kyouka on the board; its file is the one the game writes.
struct SaveCheck : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();
  std::string good;

  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    g.stage = 3;
    g.monsterLevel = 34;
    g.fighters[0].placeActor(32 * 5 + 16, 32 * 6 + 34, 0, 0, 1, g.fighters[0].kind, 5, 6, 1);
    g.cells[5][6].route = kRouteOccupied;
    g.cells[5][6].occupant = 0;
    g.cells[5][6].occupantType = 1;
    g.roster[0].inReserve = 0;
    ASSERT_TRUE(recomputeRoutes(g));
    takeSnapshot(g);
    good = saveText(g);
    ASSERT_EQ(split(good).size(), static_cast<size_t>(kSaveLines));
    // Play on to a state no load may touch.
    newGameReset(g);
    g.titleActive = 0;
    g.gold = 777;
  }
  void write(const char* name, const std::string& text) {
    std::ofstream(run.workdir / name, std::ios::binary) << text;
  }
  // Loads the slot and tells whether the game took it; a refused load must change nothing but the frame counter.
  bool loads(const char* name) {
    const GameState::StageSnapshot before = g.snapshot;
    g.saveWindowActive = 0;
    g.modeFrameCounter = 9;
    g.gold = 777;
    loadSlot(g, name);
    if (g.saveWindowActive) return true;
    EXPECT_EQ(g.modeFrameCounter, 0);
    EXPECT_EQ(g.gold, 777);
    EXPECT_EQ(g.stage, 0);
    EXPECT_EQ(std::memcmp(&g.snapshot, &before, sizeof before), 0) << "the snapshot was touched";
    return false;
  }
  // The marks the title's load window draws over slot buttons 1..3.
  std::vector<bool> titleMarks() {
    newGameReset(g);
    g.loadWindowOpen = 1;
    headless::SetLogging(true);
    headless::ClearCalls();
    run.frames(1);
    std::vector<bool> marked(3, false);
    for (const headless::Call& c : headless::Calls()) {
      const layout::Place first = layout::slotButton(layout::kTitleLoadWindow, 0);
      if (c.op != headless::Op::Blit || c.handle != g.damagedSlotImage || c.x != first.x) continue;
      for (int k = 0; k < 3; ++k) marked[k] = marked[k] || c.y == layout::slotButton(layout::kTitleLoadWindow, k).y;
    }
    headless::SetLogging(false);
    g.loadWindowOpen = 0;
    return marked;
  }
};

TEST_F(SaveCheck, TheGamesOwnFileLoadsAtEveryExtremeItCanReach) {
  Lines l = split(good);
  l[kMonsterLevel] = std::to_string(kMaxMonsterLevel);
  l[kGold] = std::to_string(INT_MAX);
  l[kMaterials] = std::to_string(INT_MAX);
  l[kLife] = "0";
  write("SAVEDATA1.DAT", join(l));
  ASSERT_TRUE(loads("SAVEDATA1.DAT"));
  EXPECT_EQ(g.stage, 3);
  EXPECT_EQ(g.monsterLevel, kMaxMonsterLevel);
  EXPECT_EQ(slotState(g, 0), SlotGame);
  // On into the next stage's first wave: the top level spawns monsters with sound hit points.
  g.saveWindowActive = 0;
  g.stage += 1;
  g.waveIndex = 0;
  g.startBannerActive = 0;
  g.villageLife = 15;
  callNextWave(g);
  for (int i = 0; i < 60 && g.liveMonsters == 0; ++i) run.frames(1);
  ASSERT_GT(g.liveMonsters, 0);
  for (const Actor& m : g.monsters) {
    if (!m.active) continue;
    EXPECT_GT(m.hp, 0.0);
    EXPECT_GE(m.level, kMaxMonsterLevel);
  }
}

TEST_F(SaveCheck, AnyOtherFileIsRefusedWholeAndMarkedOnTheLoadWindows) {
  const Lines l = split(good);
  std::string garbage;
  for (unsigned i = 0, x = 12345; i < 6000; ++i) garbage += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  std::string lf = good;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  Lines longFirst = l;
  longFirst[kFirstRoute] = std::string(1 << 20, '7');
  Lines blank = l;
  blank.insert(blank.begin() + 100, "");
  blank.pop_back();
  struct Case { const char* what; std::string text; } cases[] = {
      {"an empty file", ""},
      {"NUL bytes", std::string(3 * kSaveLines, '\0')},
      {"garbage", garbage},
      {"a 1 MB first line", join(longFirst)},
      {"nan", join(with(l, kKyoukaX, "nan"))},
      {"inf", join(with(l, kKyoukaY, "inf"))},
      {"-inf off the board", join(with(l, 1938 + 7 * 5 + 5, "-inf"))},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"the last 8 bytes cut", good.substr(0, good.size() - 8)},
      {"no line end after the last line", good.substr(0, good.size() - 2)},
      {"one line too many", good + "0\r\n"},
      {"a blank line", join(blank)},
      {"LF line ends", lf},
      {"a CR inside a line", join(with(l, kGold, "12\r34"))},
      {"a 20-digit number", join(with(l, kGold, "12345678901234567890"))},
      {"a 20-digit board value", join(with(l, kFirstRoute, "-12345678901234567890"))},
      {"a space before a number", join(with(l, kGold, " 5"))},
      {"a plus sign", join(with(l, kGold, "+5"))},
      {"hexadecimal", join(with(l, kGold, "0x10"))},
      {"a letter after a number", join(with(l, kGold, "12a"))},
      {"a decimal comma", join(with(l, kKyoukaX, "176,5"))},
      {"a fraction in an integer", join(with(l, kKyoukaLevel, "1.5"))},
      {"monster level 2147483647", join(with(l, kMonsterLevel, "2147483647"))},
      {"monster level past the clamp", join(with(l, kMonsterLevel, "32751"))},
      {"monster level 0", join(with(l, kMonsterLevel, "0"))},
      {"gold -1", join(with(l, kGold, "-1"))},
      {"gold past INT_MAX", join(with(l, kGold, "2147483648"))},
      {"materials -1", join(with(l, kMaterials, "-1"))},
      {"life -1", join(with(l, kLife, "-1"))},
      {"a roster flag 2", join(with(l, kFirstOwned, "2"))},
      {"an on-board fighter at level 0", join(with(l, kKyoukaLevel, "0"))},
      {"fighter kind 10", join(with(l, kKyoukaKind, "10"))},
      {"fighter kind -1", join(with(l, kKyoukaKind, "-1"))},
      {"fighter kind 10 off the board", join(with(l, kReserveKind, "10"))},
      {"a piece at x 800", join(with(l, kKyoukaX, "800"))},
      {"a piece at y 600", join(with(l, kKyoukaY, "600"))},
      {"a negative unsigned fence sum", join(with(l, kFirstRoute + 4, "-1"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("SAVEDATA2.DAT", c.text);
    EXPECT_FALSE(loads("SAVEDATA2.DAT"));
    EXPECT_EQ(slotState(g, 1), SlotDamaged);
    EXPECT_EQ(titleMarks(), (std::vector<bool>{false, true, false}));
  }
  // Made whole again, the slot loads and loses its mark.
  write("SAVEDATA2.DAT", good);
  EXPECT_EQ(titleMarks(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(loads("SAVEDATA2.DAT"));
}

TEST_F(SaveCheck, TheBattleMenusLoadWindowMarksTheSameSlotsAndTreatsThemAsEmpty) {
  write("SAVEDATA1.DAT", good);
  write("SAVEDATA3.DAT", good.substr(0, 100));
  g.loadWindowOpen = 1;
  headless::SetLogging(true);
  headless::ClearCalls();
  battleLoadWindowFrame(g);
  int marks = 0;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op == headless::Op::Blit && c.handle == g.damagedSlotImage) {
      EXPECT_EQ(c.x, layout::slotButton(layout::kBattleLoadWindow, 2).x);
      EXPECT_EQ(c.y, layout::slotButton(layout::kBattleLoadWindow, 2).y);
      ++marks;
    }
  }
  headless::SetLogging(false);
  EXPECT_EQ(marks, 1);
  EXPECT_FALSE(loads("SAVEDATA3.DAT"));
}

TEST_F(SaveCheck, AFolderOrAFifoInASlotsPlaceIsNoFileAndNeverBlocks) {
  std::filesystem::create_directory(run.workdir / "SAVEDATA1.DAT");
  ASSERT_EQ(mkfifo((run.workdir / "SAVEDATA2.DAT").c_str(), 0644), 0);
  EXPECT_EQ(slotState(g, 0), SlotEmpty);
  EXPECT_EQ(slotState(g, 1), SlotEmpty);
  EXPECT_FALSE(loads("SAVEDATA1.DAT"));
  EXPECT_FALSE(loads("SAVEDATA2.DAT"));
  EXPECT_EQ(titleMarks(), (std::vector<bool>{false, false, false}));
  // From the title's load window the FIFO's slot behaves as an empty one: the opening starts.
  newGameReset(g);
  run.frames(1);
  run.click(buttons::kLoadButton);
  run.click(buttons::titleLoadSlot(1));
  EXPECT_EQ(g.titleActive, 0);
  EXPECT_EQ(g.storyActive, 1);
  EXPECT_EQ(g.saveWindowActive, 0);
}

// A new game on the save window; its file is the one the game writes, changed a line at a time.
struct NewGameSave : PastTheTitle {
  Lines savedLines() {
    takeSnapshot(g);
    saveSlot(g, "SAVEDATA1.DAT");
    return split(run.readFile("SAVEDATA1.DAT"));
  }
  void write(const char* name, const Lines& lines) {
    std::ofstream(run.workdir / name, std::ios::binary) << join(lines);
  }
};

TEST_F(NewGameSave, FlagsThatWrapToAByteAndAStageWithoutASuccessorAreRefused) {
  std::vector<std::string> good = savedLines();
  ASSERT_EQ(good.size(), 4544u);
  const int owned0 = 4430, ready0 = 4432, onBoard0 = 1938 + 4, obstacleActive0 = 2190 + 4;
  struct Case { int line; const char* value; bool accepted; } cases[] = {
      {owned0, "1", true},
      {owned0, "256", false},  // would wrap to 0
      {owned0, "257", false},  // would wrap to 1
      {ready0, "-255", false},
      {onBoard0, "256", false},
      {obstacleActive0, "512", false},
      {4542, "8", true},
      {4542, "9", false},  // its Next would start a stage 10, which has no wave list
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    lines[c.line] = c.value;
    write("SAVEDATA2.DAT", lines);
    g.saveWindowActive = 0;
    g.titleActive = 0;
    g.modeFrameCounter = 9;
    loadSlot(g, "SAVEDATA2.DAT");
    EXPECT_EQ(g.saveWindowActive, c.accepted ? 1 : 0) << "line " << c.line + 1 << " = " << c.value;
    if (!c.accepted) {
      EXPECT_EQ(g.modeFrameCounter, 0) << c.line;
    }
  }
}

} // namespace
