// The English edition through the real start-up and frame loop, with the generated pictures: the title hands over
// to the opening crawl, and the briefing plays in English in the Latin font, click by click, into the first battle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "story/EnglishLines.h"
#include "tests/support/Environment.h"
#include "tests/support/HeadlessGame.h"

namespace {

const headless::Call* textAt(int x, int y) {
  for (const headless::Call& c : headless::Calls()) {
    if (c.op == headless::Op::Text && c.x == x && c.y == y) return &c;
  }
  return nullptr;
}

TEST(EnglishStory, TheBriefingPlaysInEnglishThroughTheRealFrame) {
  EnvironmentVariable lang("KELMORA_LANG", "en");
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  StoryPlayer& p = g.storyPlayer;
  ASSERT_EQ(g.language, Language::English);
  run.frames(5);
  run.click(buttons::kStoryButton);
  ASSERT_TRUE(g.storyActive);
  // The left button speeds the crawl up; then the briefing follows without a break.
  headless::SetMouseButton(0, true);
  for (int i = 0; i < 400 && p.scene == 0; ++i) run.frames(1);
  headless::SetMouseButton(0, false);
  ASSERT_EQ(p.scene, 1);
  EXPECT_STREQ(p.messages[0], englishLine(1, 0));

  // Up to the first wait, one letter a frame.
  headless::SetLogging(true);
  int frames = 0;
  while (!p.waiting && frames < 400) {
    headless::ClearCalls();
    run.frames(1);
    ++frames;
  }
  ASSERT_TRUE(p.waiting);
  const char* expected = "Your Highness, your very first battle at last.";
  EXPECT_STREQ(p.textLines[0], expected);
  const headless::Call* name = textAt(40, 415);
  const headless::Call* line = textAt(50, 470);
  ASSERT_TRUE(name && line);
  EXPECT_EQ(name->text, "Kyouka");
  EXPECT_EQ(line->text, expected);
  headless::SetLogging(false);
  // The letters are drawn: white pixels of the text in the dark window, all of them left of the window's frame.
  const int width = MeasureText(expected, static_cast<int>(std::strlen(expected)));
  EXPECT_GT(width, 400);
  EXPECT_LE(width, kEnglishLineWidth);
  int white = 0;
  for (int y = 470; y < 500; ++y) {
    for (int x = 50; x < 760; ++x) {
      const uint32_t c = headless::PresentedPixel(x, y);
      if (((c >> 16) & 0xFF) > 230 && ((c >> 8) & 0xFF) > 230 && (c & 0xFF) > 230) {
        ++white;
        EXPECT_LT(x, 50 + width + 2) << "text pixel at " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(white, 200);

  // Clicks at the waits play the briefing to its end; the stage-start banner follows.
  bool pressed = false;
  for (int i = 0; i < 6000 && g.storyActive; ++i) {
    const bool press = !pressed && p.waiting && p.waitFrames >= 10;
    headless::SetMouseButton(0, press);
    pressed = press;
    run.frames(1);
  }
  headless::SetMouseButton(0, false);
  EXPECT_FALSE(g.storyActive);
  EXPECT_TRUE(g.startBannerActive);
  EXPECT_EQ(p.messageIndex, englishLineCount(1));
}

}  // namespace

namespace {

// The title's record texts are drawn in the font the opening left in force, the Latin one in English: they must
// be letters that font has, and the time reads as one clock.
TEST(EnglishStory, TheTitleRecordsAreEnglishText) {
  EnvironmentVariable lang("KELMORA_LANG", "en");
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  g.extraModesUnlocked = 1;
  g.bestLevel = 7;
  const struct { unsigned frames; const char* reads; } times[] = {
      {3600 * 12 + 60 * 34 + 30, "12:34:50"}, {60 * 5 + 3, "0:05:05"}, {0, "0:00:00"}};
  headless::SetLogging(true);
  for (const auto& t : times) {
    g.bestTime = t.frames;
    headless::ClearCalls();
    run.frames(1);
    const headless::Call* time = textAt(267, 560);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text, t.reads);
    EXPECT_EQ(textAt(302, 560), nullptr);
    EXPECT_EQ(textAt(337, 560), nullptr);
  }
  const headless::Call* level = textAt(425, 560);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->text, "Level 7");
  for (const headless::Call& c : headless::Calls()) {
    if (c.op != headless::Op::Text) continue;
    for (unsigned char ch : c.text) EXPECT_LT(ch, 0x80) << c.text;
  }
  headless::SetLogging(false);
}

}  // namespace
