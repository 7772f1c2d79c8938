// Save files whose flags only look valid after wrapping into a byte or whose stage has no next stage, and the saved
// panel of the save window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "menus/SaveFile.h"
#include "menus/SaveWindow.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/support/HeadlessGame.h"

namespace {

// Runs each test on a new headless game with the title, story and start banner switched off. One
// test saves a game, splits the file into lines, replaces one line per case and loads the result,
// taking an open save window as acceptance. The other draws the save window with call logging on
// and searches the recorded blits for the panel and its digit.
struct MenusAudit : ::testing::Test {
  HeadlessGame run;
  // Bound to run's game, so run must stay declared above it: members are initialised in
  // declaration order.
  GameState& g = run.game();
  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
  }
  std::vector<std::string> savedLines() {
    takeSnapshot(g);
    saveSlot(g, "SAVEDATA1.DAT");
    std::string text = run.readFile("SAVEDATA1.DAT");
    std::vector<std::string> out;
    // Text after the last line end is dropped, so a file that ends with one gives no empty last
    // entry.
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      out.push_back(text.substr(at, end - at));
    return out;
  }
  void write(const char* name, const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& s : lines) t += s + "\r\n";
    std::ofstream(run.workdir / name, std::ios::binary) << t;
  }
};

TEST_F(MenusAudit, FlagsThatWrapToAByteAndAStageWithoutASuccessorAreRefused) {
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
    // An accepted case leaves this at 1, which would make a refused case after it look accepted.
    g.saveWindowActive = 0;
    g.titleActive = 0;
    // A nonzero marker: a refused load must bring it back to 0, so a load that does nothing fails.
    g.modeFrameCounter = 9;
    loadSlot(g, "SAVEDATA2.DAT");
    EXPECT_EQ(g.saveWindowActive, c.accepted ? 1 : 0) << "line " << c.line + 1 << " = " << c.value;
    if (!c.accepted) {
      EXPECT_EQ(g.modeFrameCounter, 0) << c.line;
    }
  }
}

TEST_F(MenusAudit, TheSavedPanelShowsOnlyTheDigitsOfSlotsOneToThree) {
  g.saveWindowActive = 1;
  for (int bonus : {1, 2, 3, 4, 7, 10}) {
    g.clearBonus[1] = bonus;
    headless::SetLogging(true);
    headless::ClearCalls();
    saveWindowFrame(g);
    headless::SetLogging(false);
    bool panel = false;
    int digit = 0;
    for (const headless::Call& c : headless::Calls()) {
      if (c.op != headless::Op::Blit) continue;
      if (c.handle == g.intermissionSavedImage && c.x == 365 && c.y == 50) panel = true;
      if (c.x == 427 && c.y == 83) {
        digit = c.handle;
        EXPECT_EQ(c.a, 0) << "the digit is drawn opaque";
      }
    }
    EXPECT_TRUE(panel) << bonus;
    // Bonus 3 expects slotDigits[2]; for 4, 7 and 10 digit must keep its starting 0.
    EXPECT_EQ(digit, bonus <= 3 ? g.slotDigits[bonus - 1] : 0) << bonus;
  }
}

} // namespace
