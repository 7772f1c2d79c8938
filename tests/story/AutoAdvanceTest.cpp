// Auto-advance: click waits end by themselves after 1.5 s and 60 ms a character, a click still ends them at once,
// a toggle stops it, it lasts across scenes, and the timed steps keep the script's pace. A toggles it in a scene,
// where the AUTO mark shows on the text window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/story/StoryFixture.h"

namespace {

constexpr int kLeft = 1;

// Types until the wait; returns the frames after the one it began in until it ended (-1: not in `limit`).
int framesWaited(StoryRun& r, int limit = 1000) {
  for (int i = 0; i < 200 && !r.p.waiting; ++i) r.typeFrame(0);
  EXPECT_TRUE(r.p.waiting);
  for (int frames = 0; frames < limit; ++frames) {
    r.typeFrame(0);
    if (!r.p.waiting) return frames;
  }
  return -1;
}

TEST(AutoAdvance, PassesAClickWaitAfterAPauseThatGrowsWithTheLine) {
  struct Case {
    const char* line;
    int characters;
  } cases[] = {{"あC", 1}, {"あいうえおC", 5}, {"あいうえおかきくけこ@さしすせそたちつてとC", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StoryRun r;
    r.p.autoAdvance.on = true;
    r.setMessages({c.line, "なE"});
    // It ends 90 + 3.6 × n frames after the frame it began in (1.5 s and 60 ms a character).
    const int pause = 90 + c.characters * 36 / 10;
    EXPECT_EQ(framesWaited(r), pause);
    EXPECT_EQ(r.lineText(0), "");  // a 'C': the window was cleared
    // The next line's pause counts only its own characters.
    EXPECT_EQ(framesWaited(r), 90 + 3);
  }
}

TEST(AutoAdvance, AClickStillEndsTheWaitAtOnceAndAToggleStopsIt) {
  StoryRun r;
  r.p.autoAdvance.on = true;
  r.setMessages({"あいC", "うえC", "おE"});
  for (int i = 0; i < 3; ++i) r.typeFrame(0);
  ASSERT_TRUE(r.p.waiting);
  for (int i = 0; i < 11; ++i) r.typeFrame(0);
  r.typeFrame(kLeft);
  EXPECT_FALSE(r.p.waiting);
  r.typeFrame(0);
  for (int i = 0; i < 3; ++i) r.typeFrame(0);
  ASSERT_TRUE(r.p.waiting);
  r.p.autoAdvance.on = false;  // toggled off during the wait
  for (int i = 0; i < 2000; ++i) r.typeFrame(0);
  EXPECT_TRUE(r.p.waiting);
  EXPECT_EQ(r.lineText(0), "うえ");
  // It stays as set across scenes: a new scene does not switch it back on, nor off.
  r.p.autoAdvance.on = true;
  r.setMessages({"かC"});
  EXPECT_TRUE(r.p.autoAdvance.on);
  EXPECT_GT(framesWaited(r), 0);
}

// The frames each step of scene 1 lasted and whether it waited for a click, played through the dispatch with
// nothing pressed but the clicks that end the waits (or none, with auto-advance on).
struct StepTime {
  int step, frames;
  bool waited;
};
std::vector<StepTime> playScene1(bool autoOn) {
  StoryRun r;
  GameState& g = r.run.game();
  g.titleActive = 0;
  g.storyActive = 1;
  r.p.startScene(1);
  r.p.autoAdvance.on = autoOn;
  std::vector<StepTime> steps;
  StepTime current{r.p.step, 0, false};
  for (int i = 0; i < 40000 && g.storyActive; ++i) {
    // Without auto-advance a click ends each wait once it is 20 frames old.
    headless::SetMouseButton(0, !autoOn && r.p.waiting && r.p.waitFrames == 20);
    r.run.frames(1);
    current.waited = current.waited || r.p.waiting;
    ++current.frames;
    if (r.p.step != current.step) {
      steps.push_back(current);
      current = StepTime{r.p.step, 0, false};
    }
  }
  EXPECT_FALSE(g.storyActive) << "the scene did not end";
  return steps;
}

TEST(AutoAdvance, TimedStepsKeepTheScriptsPace) {
  const std::vector<StepTime> plain = playScene1(false), automatic = playScene1(true);
  ASSERT_EQ(plain.size(), automatic.size());
  int timed = 0, waits = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << plain[i].step);
    ASSERT_EQ(plain[i].step, automatic[i].step);
    ASSERT_EQ(plain[i].waited, automatic[i].waited);
    if (plain[i].waited) {
      ++waits;
      EXPECT_GE(automatic[i].frames, 90);  // every wait held its pause
    } else {
      ++timed;
      EXPECT_EQ(plain[i].frames, automatic[i].frames);
    }
  }
  EXPECT_GT(timed, 3);
  EXPECT_GT(waits, 3);
}

// Frames the first wait of scene 1 took to end by itself, played through the dispatch, with the ending scene
// played (Space held) before it or not.
int firstPauseOfScene1(bool afterTheEnding) {
  HeadlessGame run;
  EXPECT_TRUE(run.running);
  GameState& g = run.game();
  StoryPlayer& p = g.storyPlayer;
  g.titleActive = 0;
  g.storyActive = 1;
  if (afterTheEnding) {
    p.startScene(18);
    headless::SetKey(KEY_SPACE, true);
    for (int i = 0; i < 20000 && g.storyActive; ++i) run.frames(1);
    headless::SetKey(KEY_SPACE, false);
    EXPECT_FALSE(g.storyActive) << "the ending scene did not end";
    g.storyActive = 1;
  }
  p.autoAdvance.on = true;
  p.startScene(1);
  for (int i = 0; i < 5000 && !p.waiting; ++i) run.frames(1);
  EXPECT_TRUE(p.waiting);
  for (int frames = 0; frames < 5000; ++frames) {
    run.frames(1);
    if (!p.waiting) return frames;
  }
  return -1;
}

TEST(AutoAdvance, ALinesPauseCountsOnlyItsOwnCharactersWhateverSceneCameBefore) {
  EXPECT_EQ(firstPauseOfScene1(true), firstPauseOfScene1(false));
}

TEST(AutoAdvance, TheAKeyTogglesItInAStoryAndTheMarkShowsOnTheWindow) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  StoryPlayer& p = g.storyPlayer;
  g.titleActive = 0;
  g.storyActive = 1;
  p.startScene(1);
  for (int i = 0; i < 1000 && p.windowY != 0; ++i) run.frames(1);
  ASSERT_EQ(p.windowY, 0);
  auto markShown = [&] {
    headless::SetLogging(true);
    headless::ClearCalls();
    run.frames(1);
    headless::SetLogging(false);
    for (const headless::Call& c : headless::Calls()) {
      if (c.op != headless::Op::Blit || headless::HandleSource(c.handle) != "date/event/auto.png") continue;
      EXPECT_EQ(c.x, kAutoMarkX);
      EXPECT_EQ(c.y, 405 + kAutoMarkDy);
      return true;
    }
    return false;
  };
  EXPECT_FALSE(markShown());
  headless::SetKey(KEY_A, true);
  EXPECT_TRUE(markShown());
  EXPECT_TRUE(p.autoAdvance.on);
  EXPECT_TRUE(markShown());  // held: toggled once
  headless::SetKey(KEY_A, false);
  run.frames(1);
  headless::SetKey(KEY_A, true);
  EXPECT_FALSE(markShown());
  EXPECT_FALSE(p.autoAdvance.on);
  headless::SetKey(KEY_A, false);
}

}  // namespace
