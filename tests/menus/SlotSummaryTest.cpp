// Each slot button says what the slot holds: the stage cleared with its name, the difficulty and when it was
// saved, "Empty" or that the file is damaged; the slot just saved shows its new contents in the same frame, and a
// loaded game's save window shows what it was loaded from.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "assets/Fonts.h"
#include "assets/Layout.h"
#include "menus/SaveCheck.h"
#include "menus/SaveFile.h"
#include "menus/SaveWindow.h"
#include "menus/SlotSummary.h"
#include "platform/ShiftJis.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/support/PastTheTitle.h"

namespace {

// The texts drawn (UTF-8) on the slot buttons of a window whose first button is at (x, y), by slot.
std::vector<std::string> drawnOnSlot(int x, int y, int slot) {
  std::vector<std::string> texts;
  for (const headless::Call& c : headless::Calls()) {
    // A button is 204 wide and 60 high, and the buttons are 80 apart. With the first at (353,
    // 300), slot 1 takes texts at x 353 to 557 and y 380 to 439; the 20 pixels below it belong to
    // no slot.
    if (c.op != headless::Op::Text || c.x < x || c.x > x + 204 || c.y < y + 80 * slot || c.y >= y + 80 * slot + 60)
      continue;
    texts.push_back(toUtf8(c.text.c_str()));
  }
  return texts;
}

// Sets the process's time zone for one scope. Two of these may overlap in a scope, since they are
// destroyed in reverse order and each puts back what it found.
struct TimeZone {
  std::string old;
  bool had;
  explicit TimeZone(const char* zone) {
    // The value is copied because the pointer from getenv may no longer hold after setenv. had
    // tells an unset TZ from an empty one, so the destructor can unset it again.
    const char* now = std::getenv("TZ");
    had = now != nullptr;
    if (had) old = now;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again, so that local times follow the new zone at once.
    tzset();
  }
  ~TimeZone() {
    if (had) setenv("TZ", old.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
};

using SlotSummaries = PastTheTitle;

TEST_F(SlotSummaries, TheSlotJustSavedShowsItsNewContentsAtOnce) {
  g.saveWindowActive = 1;
  g.stage = 3;
  g.difficulty = 2;
  takeSnapshot(g);
  run.frames(1);
  // (453, 410) lies on the second button, which starts at (353, 380).
  run.move(353 + 100, 380 + 30);
  // The button is pressed by hand so that the log covers the very frame that handles the click;
  // the new contents must already be drawn in it.
  headless::SetMouseButton(0, true);
  headless::SetLogging(true);
  headless::ClearCalls();
  run.frames(1);
  headless::SetLogging(false);
  headless::SetMouseButton(0, false);
  const std::vector<std::string> before = drawnOnSlot(353, 300, 0);
  const std::vector<std::string> saved = drawnOnSlot(353, 300, 1);
  ASSERT_EQ(saved.size(), 3u);
  // Stages count from 0 inside the game and from 1 on screen, so stage 3 reads as 4.
  EXPECT_EQ(saved[0], "ステージ4 ウィスプの森");
  EXPECT_EQ(saved[1], "難易度：むずかしい");
  struct stat st;
  // The time shown must be the file's own modification time, so it is read back from the disk and
  // not taken from a clock here.
  ASSERT_EQ(::stat((run.workdir / "SAVEDATA2.DAT").c_str(), &st), 0);
  EXPECT_EQ(saved[2], savedAtText(Language::Japanese, st.st_mtim.tv_sec));
  EXPECT_EQ(before, std::vector<std::string>{"空き"});
  // Slots are numbered from 1 here: button index 1 is slot 2.
  EXPECT_EQ(g.clearBonus[1], 2);
}

TEST_F(SlotSummaries, ALoadedGameShowsTheSlotItCameFrom) {
  g.stage = 5;
  g.difficulty = 0;
  takeSnapshot(g);
  ASSERT_TRUE(saveSlot(g, kSlotFiles[0]));
  // Two lines are too few for a save, so the third slot counts as damaged while the second, with
  // no file, is empty.
  std::ofstream(run.workdir / "SAVEDATA3.DAT", std::ios::binary) << "10\r\n10\r\n";
  newGameReset(g);
  // Differs from the saved difficulty 0, so the text checked below can only come from the loaded
  // file.
  g.difficulty = 1;
  g.loadWindowOpen = 1;
  run.frames(1);
  // The title's load window has its first button at (563, 280), while the save window checked
  // below starts at (353, 300).
  run.click(563 + 100, 280 + 30);
  ASSERT_EQ(g.saveWindowActive, 1);
  ASSERT_EQ(g.stage, 5);
  headless::SetLogging(true);
  headless::ClearCalls();
  run.frames(1);
  headless::SetLogging(false);
  const std::vector<std::string> slot1 = drawnOnSlot(353, 300, 0);
  ASSERT_EQ(slot1.size(), 3u);
  EXPECT_EQ(slot1[0], "ステージ6 静かな戦場");
  EXPECT_EQ(slot1[1], "難易度：やさしい");
  EXPECT_EQ(drawnOnSlot(353, 300, 1), std::vector<std::string>{"空き"});
  EXPECT_EQ(drawnOnSlot(353, 300, 2), std::vector<std::string>{"データが壊れています"});
  // The damaged slot keeps its mark in the save window too.
  bool marked = false;
  headless::SetLogging(true);
  headless::ClearCalls();
  run.frames(1);
  headless::SetLogging(false);
  // 460 is 300 + 2 * 80, the top of the third slot's button.
  for (const headless::Call& c : headless::Calls())
    marked = marked || (c.op == headless::Op::Blit && c.handle == g.damagedSlotImage && c.y == 460);
  EXPECT_TRUE(marked);
}

TEST(SlotSummaryText, EachEditionWritesItsOwnWordsAndDatesInLocalTime) {
  GameState::SlotFile game{};
  game.state = SlotGame;
  game.stage = 0;
  game.difficulty = 1;
  game.savedAt = 1736001000;  // 2025-01-04 14:30 UTC
  GameState::SlotFile empty{};
  empty.state = SlotEmpty;
  GameState::SlotFile damaged{};
  damaged.state = SlotDamaged;
  TimeZone utc("UTC0");
  EXPECT_EQ(slotSummaryText(Language::Japanese, game), "ステージ1 スライムの野\n難易度：ふつう\n2025/01/04 14:30");
  EXPECT_EQ(slotSummaryText(Language::English, game), "Stage 1: Slime Meadow\nDifficulty: Normal\n04/01/2025 14:30");
  EXPECT_EQ(slotSummaryText(Language::Japanese, empty), "空き");
  EXPECT_EQ(slotSummaryText(Language::English, empty), "Empty");
  EXPECT_EQ(slotSummaryText(Language::Japanese, damaged), "データが壊れています");
  EXPECT_EQ(slotSummaryText(Language::English, damaged), "The file is damaged");
  EXPECT_EQ(slotSummaryText(Language::English, GameState::SlotFile{}), "") << "not looked at yet";
  // In a TZ string the sign counts westwards, so -9 is nine hours ahead of UTC. The same savedAt
  // moves from 14:30 to 23:30 and stays on the same day.
  TimeZone tokyo("JST-9");
  EXPECT_EQ(savedAtText(Language::Japanese, game.savedAt), "2025/01/04 23:30");
  EXPECT_EQ(savedAtText(Language::English, game.savedAt), "04/01/2025 23:30");
}

TEST_F(SlotSummaries, EveryTextFitsItsButtonInBothEditions) {
  GameState::SlotFile file{};
  file.state = SlotGame;
  file.savedAt = 1767225540;  // 2025-12-31 23:59 UTC, two-digit day and month
  TimeZone utc("UTC0");
  // MeasureText goes by the current text settings, so size, style and face are set before anything
  // is measured.
  SetTextSize(layout::kSlotTextSize);
  SetTextStyle(2);
  SetTextFace(kGameFontFace, -1);
  for (Language language : {Language::Japanese, Language::English}) {
    for (int state : {SlotGame, SlotEmpty, SlotDamaged}) {
      file.state = state;
      // The loops count in the file's own fields, so slotSummary sees each of the 10 * 3 pairs of
      // stage and difficulty for each state and language.
      for (file.stage = 0; file.stage <= 9; ++file.stage) {
        for (file.difficulty = 0; file.difficulty <= 2; ++file.difficulty) {
          const SlotSummary s = slotSummary(language, file);
          for (int i = 0; i < s.rows; ++i) {
            // The text is measured in Shift-JIS, and the length passed is in bytes, not
            // characters.
            const std::string sjis = toShiftJis(s.text[i].c_str());
            EXPECT_LE(MeasureText(sjis.c_str(), static_cast<int>(sjis.size())), layout::kSlotTextWidth) << s.text[i];
          }
        }
      }
    }
  }
  // The text settings are shared, so the battle font is put back for whatever runs next.
  useBattleFont();
}

}  // namespace
