// The reading and display window: opened from its button in the options window and closed as that one is; each
// choice takes effect at once and reaches SETTINGS.DAT; the language choice brings the other edition's title and
// wins over KELMORA_LANG until it is set back to "as the system".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/Layout.h"
#include "menus/Settings.h"
#include "tests/support/Environment.h"
#include "tests/support/HeadlessGame.h"

namespace {

using namespace layout;

void clickBox(HeadlessGame& run, const ScreenBox& b) { run.click(b.x + b.w / 2, b.y + b.h / 2); }

// Whether the frame-rate meter would show in a battle.
bool meterInBattle(GameState& g) {
  const int story = g.storyActive;
  g.storyActive = 0;
  const bool shown = g.meterSuppressed() == 0;
  g.storyActive = story;
  return shown;
}

// The title with the reading window open over the options window.
void openReading(HeadlessGame& run) {
  run.click(400, 470);
  ASSERT_EQ(run.game().optionsOpen, 1);
  run.click(kReadingButtonX + kReadingButtonW / 2, kReadingButtonY + kReadingButtonH / 2);
  ASSERT_EQ(run.game().readingOpen, 1);
}

TEST(ReadingWindow, EachChoiceTakesEffectAtOnceAndIsKept) {
  struct Case {
    int row, choice;
    const char* line;  // in SETTINGS.DAT afterwards
    std::function<bool(GameState&)> effect;
  } cases[] = {
      {kRowTextSpeed, 0, "textSpeed slow", [](GameState& g) { return g.storyPlayer.reading->textSpeed == kTextSlow; }},
      {kRowTextSpeed, 3, "textSpeed instant",
       [](GameState& g) { return g.storyPlayer.reading->textSpeed == kTextInstant; }},
      {kRowAutoPause, 2, "autoPause long", [](GameState& g) { return g.storyPlayer.reading->autoPause == kPauseLong; }},
      {kRowCtrl, 1, "ctrlSkips all", [](GameState& g) { return g.storyPlayer.reading->ctrlSkips == kCtrlSkipsAll; }},
      {kRowBadges, 1, "badges 0", [](GameState& g) { return g.settings.badges == 0; }},
      {kRowMeter, 1, "meter 0", [](GameState& g) { return !meterInBattle(g); }},
      {kRowGuide, 1, "guide 0", [](GameState& g) { return g.settings.guide == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    HeadlessGame run;
    ASSERT_TRUE(run.running);
    EXPECT_TRUE(meterInBattle(run.game())) << "the meter shows by default";
    openReading(run);
    clickBox(run, readingChoiceBox(c.row, c.choice));
    EXPECT_TRUE(c.effect(run.game()));
    EXPECT_NE(run.readFile("SETTINGS.DAT").find(std::string(c.line) + "\r\n"), std::string::npos);
    EXPECT_EQ(run.game().readingOpen, 1) << "a choice does not close the window";
  }
}

TEST(ReadingWindow, ShowItAgainStartsTheGuideOverAndBothClosesKeepTheOptionsOpen) {
  const std::string done = "kelmora-settings 1\r\nguideStep 7\r\nguideDone 1\r\nguide 0\r\n";
  HeadlessGame run(true, nullptr, 1, done.c_str());
  openReading(run);
  clickBox(run, readingChoiceBox(kRowGuide, 2));
  const Settings& s = run.game().settings;
  EXPECT_EQ(s.guide, 1);
  EXPECT_EQ(s.guideStep, 0);
  EXPECT_EQ(s.guideDone, 0);
  run.click(400, 300, 1);  // a right click
  EXPECT_EQ(run.game().readingOpen, 0);
  EXPECT_EQ(run.game().optionsOpen, 1);
  openReading(run);
  run.click(kReadingClose.x + 100, kReadingClose.y + 30);
  EXPECT_EQ(run.game().readingOpen, 0);
  EXPECT_EQ(run.game().optionsOpen, 1);
}

TEST(ReadingWindow, TheLanguageChoiceShowsTheOtherEditionsTitleAndWinsOverTheEnvironment) {
  EnvironmentVariable lang("KELMORA_LANG", "ja");
  {
    HeadlessGame run;
    ASSERT_EQ(run.game().language, Language::Japanese);
    EXPECT_EQ(headless::HandleSource(run.game().titleImage), "date/event/title.png");
    openReading(run);
    clickBox(run, readingChoiceBox(kRowLanguage, kLanguageEnglish));
    EXPECT_EQ(run.game().language, Language::English);
    EXPECT_EQ(run.game().storyPlayer.language, Language::English);
    EXPECT_EQ(headless::HandleSource(run.game().titleImage), "date/en/event/title.png");
    EXPECT_EQ(headless::HandleSource(run.game().optionsWindowImage), "date/en/option/option.png");
  }
  {
    // The next start comes up in English although KELMORA_LANG says Japanese, until "as the system" is chosen.
    const std::string english = "kelmora-settings 1\r\nlanguage en\r\n";
    HeadlessGame run(true, nullptr, 1, english.c_str());
    EXPECT_EQ(run.game().language, Language::English);
    EXPECT_EQ(headless::HandleSource(run.game().titleImage), "date/en/event/title.png");
    openReading(run);
    clickBox(run, readingChoiceBox(kRowLanguage, kLanguageSystem));
    EXPECT_EQ(run.game().language, Language::Japanese);
    EXPECT_EQ(headless::HandleSource(run.game().titleImage), "date/event/title.png");
    EXPECT_NE(run.readFile("SETTINGS.DAT").find("language system\r\n"), std::string::npos);
  }
}

// The choices of a row drawn lit in the next frame.
std::vector<int> litChoices(HeadlessGame& run, int row) {
  headless::SetLogging(true);
  headless::ClearCalls();
  run.frames(1);
  const std::vector<headless::Call> calls = headless::Calls();
  headless::SetLogging(false);
  const int* plates = run.game().litChoicePlates[1];
  std::vector<int> lit;
  for (int i = 0; i < kReadingChoices[row]; ++i) {
    const ScreenBox b = readingChoiceBox(row, i);
    const int plate = plates[4 * row + i];
    for (const headless::Call& c : calls)
      if (c.op == headless::Op::Blit && plate > 0 && c.handle == plate && c.x == b.x && c.y == b.y - 1) {
        lit.push_back(i);
        break;
      }
  }
  return lit;
}

// "Show again" is an action: with the guide at its first hint (a first start, or just after the click) only ON is
// lit, so the row never shows two chosen states.
TEST(ReadingWindow, ShowAgainIsNeverLitBesideTheGuidesSwitch) {
  const std::string done = "kelmora-settings 1\r\nguideStep 7\r\nguideDone 1\r\nguide 0\r\n";
  {
    HeadlessGame run;
    openReading(run);
    EXPECT_EQ(litChoices(run, kRowGuide), std::vector<int>{0}) << "a first start";
  }
  HeadlessGame run(true, nullptr, 1, done.c_str());
  openReading(run);
  EXPECT_EQ(litChoices(run, kRowGuide), std::vector<int>{1}) << "the guide switched off";
  clickBox(run, readingChoiceBox(kRowGuide, 2));
  ASSERT_EQ(run.game().settings.guideStep, 0);
  EXPECT_EQ(litChoices(run, kRowGuide), std::vector<int>{0}) << "just after Show again";
}

// The chosen choice of a row is lit, cut from the window's twin with every plate lit, in the edition in use: after
// a language choice the lit plates are the other edition's.
TEST(ReadingWindow, TheChosenChoiceIsLitInTheEditionInUse) {
  EnvironmentVariable lang("KELMORA_LANG", "ja");
  HeadlessGame run;
  GameState& g = run.game();
  openReading(run);
  clickBox(run, readingChoiceBox(kRowTextSpeed, 3));
  headless::SetLogging(true);
  headless::ClearCalls();
  run.frames(1);
  const std::vector<headless::Call> calls = headless::Calls();
  headless::SetLogging(false);
  const int* plates = g.litChoicePlates[1];
  for (int i = 0; i < kReadingChoices[kRowTextSpeed]; ++i) {
    const ScreenBox b = readingChoiceBox(kRowTextSpeed, i);
    bool lit = false;
    for (const headless::Call& c : calls)
      lit = lit || (c.op == headless::Op::Blit && plates[i] > 0 && c.handle == plates[i] && c.x == b.x &&
                    c.y == b.y - 1);
    EXPECT_EQ(lit, i == 3) << "choice " << i;
  }
  EXPECT_EQ(headless::HandleSource(g.litChoiceSheets[1]), "date/option/reading_lit.png");
  clickBox(run, readingChoiceBox(kRowLanguage, kLanguageEnglish));
  run.frames(1);
  EXPECT_EQ(headless::HandleSource(g.litChoiceSheets[1]), "date/en/option/reading_lit.png");
  const ScreenBox b = readingChoiceBox(kRowTextSpeed, 3);
  EXPECT_EQ(headless::HandleSource(g.litChoicePlates[1][4 * kRowTextSpeed + 3]),
            "date/en/option/reading_lit.png@" + std::to_string(b.x) + "," + std::to_string(b.y - 1) + "," +
                std::to_string(b.w) + "," + std::to_string(b.h - 4));
}

}  // namespace
