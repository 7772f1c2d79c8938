// Ctrl runs through what was read in this or any earlier game and stops at the first line never shown before,
// which types as usual; a line counts as read once it was shown to its end, in either edition. The two crawls can
// be skipped with Ctrl once they were seen to their end.
#include <gtest/gtest.h>

#include <functional>

#include "story/EnglishLines.h"
#include "story/SceneLines.h"
#include "tests/story/StoryFixture.h"

namespace {

constexpr int kScene = 2;  // before stage 1: twelve lines

// Frames run until `done` holds, or -1 when it does not within `limit`.
int framesUntil(StoryRun& r, const std::function<bool()>& done, int limit) {
  for (int frames = 0; frames < limit; ++frames) {
    if (done()) return frames;
    r.frame();
  }
  return done() ? limit : -1;
}

void markRead(StoryRun& r, int scene, int from, int to) {
  for (int i = from; i < to; ++i) r.p.reading->lines.mark(scene, i);
}

struct CtrlHeld {
  CtrlHeld() { headless::SetKey(KEY_LCONTROL, true); }
  ~CtrlHeld() { headless::SetKey(KEY_LCONTROL, false); }
};

TEST(SkipRead, CtrlStopsAtTheFirstUnreadLineWhichThenTypesAsUsual) {
  StoryRun r;
  ASSERT_NE(r.p.reading, nullptr);
  markRead(r, kScene, 0, 4);
  r.p.startScene(kScene);
  CtrlHeld ctrl;
  // Four read lines, each typed in a frame and its wait passed in the next, with the window and the slides.
  const int frames = framesUntil(r, [&] { return r.p.messageIndex == 4 && r.p.stepFrames > 0; }, 200);
  ASSERT_GE(frames, 0);
  EXPECT_LT(frames, 40);
  EXPECT_EQ(r.p.line, 0);
  EXPECT_EQ(r.p.column, 1) << "its first frame typed one character into a cleared window";
  // The unread line types one character a frame and waits for a click, Ctrl or not.
  const int column = r.p.column;
  r.frame();
  EXPECT_EQ(r.p.column, column + 1);
  for (int i = 0; i < 600; ++i) r.frame();
  EXPECT_TRUE(r.p.waiting);
  EXPECT_EQ(r.p.waitSlot, 4);
  EXPECT_FALSE(r.p.reading->lines.isRead(kScene, 4)) << "read once its last wait has ended";
  EXPECT_EQ(r.p.reading->lines.count(), 4);
}

TEST(SkipRead, CtrlPassesASceneReadInFullAndOnlyWhatCtrlCovers) {
  struct Case {
    int readLines;   // of the scene, from its first
    int ctrlSkips;
    bool held;
    bool passes;     // the scene ends within 300 frames
  } cases[] = {
      {12, kCtrlSkipsRead, true, true},
      {12, kCtrlSkipsRead, false, false},  // read text is not hurried without Ctrl
      {0, kCtrlSkipsRead, true, false},    // nothing read: Ctrl does nothing
      {0, kCtrlSkipsAll, true, true},      // unless it is set to skip all text
  };
  ASSERT_EQ(sceneLineCount(kScene), 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.readLines << " read, skips " << c.ctrlSkips << ", held " << c.held);
    StoryRun r;
    markRead(r, kScene, 0, c.readLines);
    r.p.reading->ctrlSkips = c.ctrlSkips;
    r.p.startScene(kScene);
    headless::SetKey(KEY_LCONTROL, c.held);
    const int frames = framesUntil(r, [&] { return !r.p.running; }, 300);
    headless::SetKey(KEY_LCONTROL, false);
    EXPECT_EQ(frames >= 0, c.passes) << frames;
  }
}

TEST(SkipRead, ALineShownToItsEndCountsAsReadInBothEditions) {
  for (Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(languageCode(language));
    StoryRun r;
    r.p.language = language;
    r.p.startScene(kScene);
    headless::SetKey(KEY_SPACE, true);
    ASSERT_GE(framesUntil(r, [&] { return !r.p.running; }, 3000), 0);
    headless::SetKey(KEY_SPACE, false);
    EXPECT_EQ(r.p.reading->lines.count(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(r.p.reading->lines.isRead(kScene, i)) << i;
    EXPECT_TRUE(r.p.reading->unsaved);
  }
  EXPECT_EQ(englishLineCount(kScene), sceneLineCount(kScene));
}

TEST(SkipRead, ACrawlIsSkippedWithCtrlOnlyOnceSeenToItsEnd) {
  StoryRun r;  // the opening, scene 0
  CtrlHeld ctrl;
  ASSERT_GE(framesUntil(r, [&] { return r.p.step == 2; }, 10), 0);
  for (int i = 0; i < 100; ++i) r.frame();
  EXPECT_EQ(r.p.step, 2) << "not seen yet: Ctrl does not cut it";
  EXPECT_EQ(r.p.reading->seenOpening, 0);
  ASSERT_GE(framesUntil(r, [&] { return r.p.step > 2; }, 2800), 0);
  EXPECT_EQ(r.p.reading->seenOpening, 1);

  r.p.resetStory();
  ASSERT_GE(framesUntil(r, [&] { return r.p.step > 2; }, 5), 0) << "seen once: Ctrl skips it";
  EXPECT_EQ(r.p.scrollPos, 2701);
}

}  // namespace
