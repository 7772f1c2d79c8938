// The English typewriter: letters one per frame, the codes behind their marker, lines broken at spaces by the
// measured width of the story's Latin font, and the Japanese window's scroll, waits and icon.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "story/EnglishLines.h"
#include "story/SceneLines.h"
#include "tests/story/StoryFixture.h"

namespace {

constexpr int kLeft = 1;

void english(StoryRun& r, std::initializer_list<const char*> lines) {
  r.p.language = Language::English;
  r.setMessages(lines);
}

int width(const char* text) { return MeasureText(text, static_cast<int>(std::strlen(text))); }

TEST(EnglishTypewriter, TypesOneLetterAFrameAndKeepsCodeLettersAsLetters) {
  StoryRun r;
  english(r, {"BECS @ x^Bok^C^Snext^@line^E"});
  for (int i = 0; i < 8; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "BECS @ x");
  EXPECT_FALSE(r.p.waiting);
  EXPECT_EQ(r.p.step, 0);
  r.typeFrame(0);  // the marked wait
  EXPECT_TRUE(r.p.waiting);
  EXPECT_FALSE(r.p.clearPending);
  EXPECT_EQ(r.p.cursor, 10);
  for (int i = 0; i < 10; ++i) r.typeFrame(0);
  r.typeFrame(kLeft);
  EXPECT_FALSE(r.p.waiting);
  r.typeFrame(0);
  r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "BECS @ xok");
  r.typeFrame(0);  // ^C
  EXPECT_TRUE(r.p.clearPending);
  for (int i = 0; i < 10; ++i) r.typeFrame(0);
  r.typeFrame(kLeft);
  EXPECT_EQ(r.lineText(0), "");
  r.typeFrame(0);  // ^S
  EXPECT_EQ(r.p.step, 1);
  EXPECT_EQ(r.lineText(0), "");
  for (int i = 0; i < 4; ++i) r.typeFrame(0);
  r.typeFrame(0);  // ^@
  for (int i = 0; i < 4; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "next");
  EXPECT_EQ(r.lineText(1), "line");
  r.typeFrame(0);
  EXPECT_TRUE(r.p.endPending);
  // A marker without a code is dropped; past the lines every slot ends the step.
  english(r, {"a^xb^"});
  for (int i = 0; i < 5; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "axb");
  EXPECT_EQ(r.p.messageIndex, 1);
  EXPECT_STREQ(r.p.messages[1], "^E");
}

TEST(EnglishTypewriter, BreaksAtTheSpaceBeforeAWordThatWouldPassTheRightEdge) {
  StoryRun r;
  const char* text = "The quick brown fox jumps over the lazy dog while the sleepy prince naps in the sun.^E";
  r.p.loadMissingImages();
  english(r, {text});
  for (int i = 0; i < 200 && !r.p.waiting; ++i) r.typeFrame(0);
  ASSERT_TRUE(r.p.waiting);
  ASSERT_EQ(r.p.line, 1);
  const std::string first = r.lineText(0), second = r.lineText(1);
  // Nothing is lost or split: the two lines are the sentence, broken at one space that is typed on neither.
  EXPECT_EQ(first + " " + second + "^E", text);
  EXPECT_NE(first.back(), ' ');
  EXPECT_NE(second.front(), ' ');
  EXPECT_LE(width(first.c_str()), kEnglishLineWidth);
  // The next word would not have fitted.
  const std::string withNext = first + " " + second.substr(0, second.find(' '));
  EXPECT_GT(width(withNext.c_str()), kEnglishLineWidth);
  // The icon stands after the last letter of the current line, inside the window.
  headless::SetLogging(true);
  headless::ClearCalls();
  r.p.drawText();
  headless::SetLogging(false);
  bool icon = false;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op != headless::Op::Blit || c.handle != r.p.waitIconE) continue;
    icon = true;
    EXPECT_EQ(c.x, width(second.c_str()) + 55);
    EXPECT_EQ(c.y, 480 + 33);
  }
  EXPECT_TRUE(icon);
}

TEST(EnglishTypewriter, AWordWiderThanTheWindowBreaksBetweenLettersAndNarrowLettersStopAtTheLinesRoom) {
  StoryRun r;
  const std::string wide(60, 'W'), narrow(80, 'i');
  english(r, {wide.c_str()});
  for (int i = 0; i < 60; ++i) r.typeFrame(0);
  const std::string a = r.lineText(0);
  EXPECT_EQ(a + r.lineText(1) + r.lineText(2), wide);
  EXPECT_LE(width(a.c_str()), kEnglishLineWidth);
  EXPECT_GT(width((a + "W").c_str()), kEnglishLineWidth);
  // Eighty narrow letters would almost fit the width; the line's 56 bytes end it first and its NUL stays.
  ASSERT_LT(width(narrow.c_str()), kEnglishLineWidth + 200);
  english(r, {narrow.c_str()});
  for (int i = 0; i < 80; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), narrow.substr(0, 56));
  EXPECT_EQ(r.lineText(1), narrow.substr(56));
  for (const auto& l : r.p.textLines) EXPECT_EQ(l[56], 0);
}

TEST(EnglishTypewriter, AFourthLineScrollsAndLeadingSpacesOfALineStay) {
  StoryRun r;
  english(r, {"one^@two^@three^@  four"});
  for (int i = 0; i < 21; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "two");
  EXPECT_EQ(r.lineText(1), "three");
  EXPECT_EQ(r.lineText(2), "  four");
  EXPECT_EQ(r.p.line, 2);
  EXPECT_EQ(r.p.column, 6);
}

TEST(EnglishTypewriter, AClickShowsUpToTheWaitAndSpaceTypesThreeLettersAFrame) {
  StoryRun r;
  english(r, {"ab^Scd", "ef^Sgh^Bij"});
  r.p.step = 5;
  r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "a");
  headless::SetMouseButton(0, true);
  r.typeFrame(kLeft);
  EXPECT_EQ(r.lineText(0), "abcdefgh");
  EXPECT_TRUE(r.p.waiting);
  EXPECT_EQ(r.p.step, 7);
  EXPECT_GE(r.releasePolls, 1);
  english(r, {"abcdefg^Bh"});
  r.typeFrame(0, true);
  EXPECT_EQ(r.lineText(0), "abc");
  r.typeFrame(0, true);
  r.typeFrame(0, true);  // g, then the wait, with no release wait under Space
  EXPECT_EQ(r.lineText(0), "abcdefg");
  EXPECT_TRUE(r.p.waiting);
  EXPECT_EQ(r.releasePolls, 1);
  headless::SetKey(KEY_SPACE, false);
}

// Every line of every scene, typed as a player reads it (one letter a frame, a click at each wait), fits its window:
// a page (the text between two clearings of the window) takes at most three rows, so nothing scrolls away before
// the page is done; in English no line passes the width and no wait icon leaves the window. Only the briefing's
// list of slimes (scene 1, slots 6 to 10) runs on line by line past the third row, a wait at each, in both editions.
TEST(EnglishTypewriter, EverySceneFitsItsWindow) {
  for (Language language : {Language::English, Language::Japanese}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    StoryRun r;
    r.p.language = language;
    r.p.loadMissingImages();
    const bool english = language == Language::English;
    std::set<std::string> faults;
    for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
      r.p.startScene(scene);
      int rowsOnPage = 1, frames = 0, waits = 0, lastLine = 0, lastColumn = 0;
      bool wasWaiting = false, pageTooLong = false;
      auto fault = [&](const char* what, int line) {
        faults.insert("scene " + std::to_string(scene) + " slot " + std::to_string(r.p.messageIndex) + ": " + what +
                      ": " + r.lineText(line));
      };
      while (r.frame() && ++frames < 40000) {
        const bool waiting = r.p.waiting;
        if (waiting && !wasWaiting) {
          ++waits;
          // The window's dark inside ends at x 771; a 16 px icon after a full line ends at 761.
          if (english && width(r.p.textLines[r.p.line]) + 55 + 16 > 761) fault("icon outside the window", r.p.line);
        }
        wasWaiting = waiting;
        for (int i = 0; i < 3; ++i) {
          if (english && width(r.p.textLines[i]) > kEnglishLineWidth) fault("too wide", i);
        }
        const int line = r.p.line, column = r.p.column;
        const bool cleared = !r.p.textLines[0][0] && !r.p.textLines[1][0] && !r.p.textLines[2][0];
        if (cleared) {
          rowsOnPage = 1;
          pageTooLong = false;
        } else if (line > lastLine || column < lastColumn) {
          ++rowsOnPage;
        }
        const bool slimeList = scene == 1 && r.p.messageIndex >= 6 && r.p.messageIndex <= 10;
        if (rowsOnPage > 3 && !slimeList && !pageTooLong) {
          pageTooLong = true;
          fault("a page of more than three rows", 0);
        }
        headless::SetMouseButton(0, waiting && r.p.waitFrames >= 10);
        lastLine = line;
        lastColumn = column;
      }
      headless::SetMouseButton(0, false);
      EXPECT_FALSE(r.p.running) << "scene " << scene;
      EXPECT_EQ(r.p.messageIndex, english ? englishLineCount(scene) : sceneLineCount(scene)) << "scene " << scene;
      EXPECT_GT(waits, 0) << "scene " << scene;
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
  }
}

TEST(EnglishTypewriter, EveryNamePlateFitsItsBox) {
  StoryRun r;
  r.p.language = Language::English;
  r.p.startScene(19);
  for (int name = 0; name < 7; ++name) EXPECT_LE(40 + width(englishSpeaker(name)), 300) << englishSpeaker(name);
}

}  // namespace
