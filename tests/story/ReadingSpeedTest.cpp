// The reader's text speed and auto-advance pause: normal is the game as it always was (a character a frame, and
// 1.5 s and 60 ms a character), the others slower or faster; Space keeps hurrying the text at every speed.
#include <gtest/gtest.h>

#include "tests/story/StoryFixture.h"

namespace {

// Frames typed until the line's wait begins.
int framesToWait(StoryRun& r, bool space = false) {
  for (int frames = 1; frames <= 100; ++frames) {
    r.typeFrame(0, space);
    if (r.p.waiting) return frames;
  }
  return -1;
}

TEST(ReadingSpeed, TextSpeedSetsHowFastALineTypes) {
  struct Case {
    int speed;
    bool space;
    int frames;  // ten characters and their wait
  } cases[] = {
      {kTextSlow, false, 21},  {kTextNormal, false, 11}, {kTextFast, false, 4},
      {kTextInstant, false, 1}, {kTextSlow, true, 4},     {kTextNormal, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.space ? " with Space" : ""));
    StoryRun r;
    r.p.reading->textSpeed = c.speed;
    r.setMessages({"あいうえおかきくけこC", "なE"});
    EXPECT_EQ(framesToWait(r, c.space), c.frames);
    EXPECT_EQ(r.lineText(0), "あいうえおかきくけこ");
  }
}

TEST(ReadingSpeed, InstantTextStopsWhereTheStepChanges) {
  // The next step names its speaker in its first frame, so its text waits for that frame.
  StoryRun r;
  r.p.reading->textSpeed = kTextInstant;
  r.setMessages({"あいS", "うえC"});
  const int step = r.p.step;
  r.typeFrame(0);
  EXPECT_EQ(r.p.step, step + 1);
  EXPECT_EQ(r.lineText(0), "あい");
  r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "あいうえ");
  EXPECT_TRUE(r.p.waiting);
}

TEST(ReadingSpeed, AutoPauseSetsHowLongAWaitLasts) {
  struct Case {
    int pause;
    int frames;  // after the frame the wait began in, for five characters
  } cases[] = {{kPauseShort, 54}, {kPauseNormal, 108}, {kPauseLong, 216}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pause);
    StoryRun r;
    r.p.reading->autoPause = c.pause;
    r.p.autoAdvance.on = true;
    r.setMessages({"あいうえおC", "なE"});
    ASSERT_GT(framesToWait(r), 0);
    int waited = 0;
    while (r.p.waiting && waited < 1000) {
      r.typeFrame(0);
      if (r.p.waiting) ++waited;
    }
    EXPECT_EQ(waited, c.frames);
  }
}

}  // namespace
