// The typewriter: text codes, line breaks and scrolling, waits, clicks, Space, the wait icon and the release wait.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/story/StoryFixture.h"

namespace {

constexpr int kLeft = 1;

std::string repeat(const char* s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(Typewriter, TwentyEightCharactersThenABreakLeaveAnEmptyLine) {
  StoryRun r;
  const std::string text = repeat("あ", 28) + "@い";
  r.setMessages({text.c_str()});
  for (int i = 0; i < 30; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), repeat("あ", 28));
  EXPECT_EQ(r.lineText(1), "");
  EXPECT_EQ(r.lineText(2), "い");
  EXPECT_EQ(r.p.line, 2);
  EXPECT_EQ(r.p.column, 1);
  for (const auto& l : r.p.textLines) EXPECT_EQ(l[56], 0);
}

TEST(Typewriter, AFourthLineScrollsTheWindowUp) {
  StoryRun r;
  r.setMessages({"一@二@三@四五"});
  for (int i = 0; i < 9; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "二");
  EXPECT_EQ(r.lineText(1), "三");
  EXPECT_EQ(r.lineText(2), "四五");
  EXPECT_EQ(r.p.line, 2);
  // A long line wraps by itself and scrolls the same way.
  const std::string longText = repeat("か", 28 * 3 + 2);
  r.setMessages({longText.c_str()});
  for (int i = 0; i < 28 * 3 + 2; ++i) r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), repeat("か", 28));
  EXPECT_EQ(r.lineText(2), "かか");
}

TEST(Typewriter, AClickRevealsUpToTheNextWaitAndPassesStepCodes) {
  StoryRun r;
  r.setMessages({"あいSうえ", "おSかBき"});
  r.p.step = 5;
  r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "あ");
  headless::SetMouseButton(0, true);  // held: the release wait at the 'B' holds the frame until it is let go
  r.typeFrame(kLeft);
  EXPECT_EQ(r.lineText(0), "あいうえおか");
  EXPECT_TRUE(r.p.waiting);
  EXPECT_EQ(r.p.step, 7);            // both 'S' passed in this one frame
  EXPECT_EQ(r.p.stepFrames, 0);      // -1 from the last 'S', counted up at the end of the frame
  EXPECT_EQ(r.p.messageIndex, 1);
  EXPECT_GE(r.releasePolls, 1);
  EXPECT_EQ(AnyInputDown(7), 0);
}

TEST(Typewriter, AFreshClickEndsAWaitOnlyFromItsTenthFrame) {
  for (int delay = 0; delay <= 12; ++delay) {
    StoryRun r;
    r.setMessages({"あBい"});
    r.typeFrame(0);
    r.typeFrame(0);  // reads the 'B'
    ASSERT_TRUE(r.p.waiting);
    ASSERT_EQ(r.p.waitFrames, 0);
    for (int i = 0; i < delay; ++i) r.typeFrame(0);
    const int waitFramesAtClick = r.p.waitFrames;
    r.typeFrame(kLeft);
    EXPECT_EQ(r.p.waiting, waitFramesAtClick < 10) << "click at waitFrames " << waitFramesAtClick;
    if (!r.p.waiting) {
      EXPECT_EQ(r.lineText(0), "あ");  // nothing is typed in the frame the wait ends
      r.typeFrame(0);
      EXPECT_EQ(r.lineText(0), "あい");
    }
  }
}

TEST(Typewriter, TheWaitIconBlinksAfterTheLastCharacter) {
  StoryRun r;
  r.p.loadMissingImages();
  r.setMessages({"あいう@えおB", "かC", "きE"});
  for (int i = 0; i < 5; ++i) r.typeFrame(0);
  ASSERT_FALSE(r.p.waiting);
  headless::SetLogging(true);
  std::vector<int> shown;  // waitFrames as drawText saw it, in each frame that drew the icon
  for (int frame = 0; frame < 75; ++frame) {
    headless::ClearCalls();
    r.typeFrame(0);
    for (const headless::Call& c : headless::Calls()) {
      if (c.op == headless::Op::Blit && c.handle == r.p.waitIconB) {
        shown.push_back(r.p.waitFrames - 1);
        const int width = MeasureText(r.p.textLines[1], static_cast<int>(std::strlen(r.p.textLines[1])));
        EXPECT_GT(width, 0);
        EXPECT_EQ(c.x, width + 55);
        EXPECT_EQ(c.y, 480 + 33);
      }
    }
  }
  headless::SetLogging(false);
  // Shown in the frame that reads the 'B' (waitFrames -1), then on for 15 frames and off for 15.
  std::vector<int> expected = {-1};
  for (int w = 0; w <= 72; ++w) {
    if (w % 30 < 15) expected.push_back(w);
  }
  EXPECT_EQ(shown, expected);
  // 'C' and 'E' show their own icons.
  for (int icon : {r.p.waitIconC, r.p.waitIconE}) {
    r.typeFrame(0, true);  // Space ends the wait
    bool drawn = false;
    headless::SetLogging(true);
    for (int i = 0; i < 4 && !drawn; ++i) {
      headless::ClearCalls();
      r.typeFrame(0);
      for (const headless::Call& c : headless::Calls()) drawn = drawn || (c.op == headless::Op::Blit && c.handle == icon);
    }
    headless::SetLogging(false);
    EXPECT_TRUE(drawn) << headless::HandleSource(icon);
  }
}

TEST(Typewriter, SpaceTypesThreeUnitsAFrameAndEndsWaitsWithoutTheReleaseWait) {
  StoryRun r;
  r.setMessages({"あいうえおかきBくけCこ"});
  r.typeFrame(0, true);
  EXPECT_EQ(r.lineText(0), "あいう");
  r.typeFrame(0, true);
  EXPECT_EQ(r.lineText(0), "あいうえおか");
  r.typeFrame(0, true);  // き and the 'B'
  EXPECT_TRUE(r.p.waiting);
  r.typeFrame(0, true);  // the wait ends in the frame after it began
  EXPECT_FALSE(r.p.waiting);
  EXPECT_EQ(r.lineText(0), "あいうえおかき");
  r.typeFrame(0, true);  // く, け and the 'C'
  EXPECT_TRUE(r.p.clearPending);
  EXPECT_EQ(r.lineText(0), "あいうえおかきくけ");
  r.typeFrame(0, true);  // the 'C' wait clears the window as it ends
  EXPECT_EQ(r.lineText(0), "");
  r.typeFrame(0, true);
  EXPECT_EQ(r.lineText(0), "こ");
  EXPECT_EQ(r.releasePolls, 0);
}

TEST(Typewriter, HoldingTheLeftButtonTypesOnAndHoldsThePictureAtTheNextWait) {
  StoryRun r;
  r.setMessages({"あいうBえ"});
  r.p.prevLeft = true;  // held since an earlier wait ended
  headless::SetMouseButton(0, true);
  r.releaseAfterPolls = 3;
  for (int i = 0; i < 3; ++i) r.typeFrame(kLeft);
  EXPECT_EQ(r.lineText(0), "あいう");
  EXPECT_EQ(r.releasePolls, 0);
  r.typeFrame(kLeft);  // the 'B': the frame is held until the button is let go
  EXPECT_TRUE(r.p.waiting);
  EXPECT_EQ(r.releasePolls, 3);
  EXPECT_FALSE(r.p.quitRequested);
}

TEST(Typewriter, AClosingWindowOrEscapeEndsTheReleaseWaitAndStopsTheProgram) {
  for (bool escape : {false, true}) {
    StoryRun r;
    r.setMessages({"あBい"});
    headless::SetMouseButton(0, true);
    r.p.releasePoll = [](void*) {};
    if (escape) headless::SetKey(KEY_ESCAPE, true);
    else headless::RequestClose();
    r.typeFrame(0);
    r.typeFrame(0);  // reads the 'B' with the button still held
    EXPECT_TRUE(r.p.quitRequested) << escape;
    EXPECT_TRUE(r.p.waiting);
    EXPECT_FALSE(r.run.frames(1)) << "the frame loop stops";
  }
}

// A window closed or Escape pressed while the release wait holds the frame ends the program, even when Escape is
// let go again before the frame loop looks at the keys.
TEST(Typewriter, ACloseOrEscapeDuringTheReleaseWaitEndsTheProgram) {
  static int polls;
  static bool escape;
  for (bool withEscape : {false, true}) {
    SCOPED_TRACE(withEscape);
    StoryRun r;
    r.setMessages({"あBい"});
    headless::SetMouseButton(0, true);
    polls = 0;
    escape = withEscape;
    r.p.releasePoll = [](void*) {
      if (++polls == 1) {
        if (escape) headless::SetKey(KEY_ESCAPE, true);
        else headless::RequestClose();
      }
      if (polls == 3) headless::ReleaseAll();  // had the wait ignored them, it would end here
    };
    r.typeFrame(0);
    r.typeFrame(0);  // reads the 'B' with the button still held
    EXPECT_TRUE(r.p.quitRequested);
    EXPECT_EQ(polls, 1) << "the wait ends at once";
    headless::ReleaseAll();  // Escape and the button are up again before the next frame
    EXPECT_FALSE(r.run.frames(1)) << "the frame loop stops";
  }
}

// The end of an 'E' wait advances the step once and forgets that it was an end: the next 'C' wait only clears.
TEST(Typewriter, AnEndWaitAdvancesTheStepOnceAndTheNextWaitOnlyClears) {
  StoryRun r;
  r.setMessages({"あE", "いCう"});
  r.p.step = 3;
  r.typeFrame(0);
  r.typeFrame(0);  // the 'E'
  ASSERT_TRUE(r.p.endPending);
  auto clickAfterTenFrames = [&] {
    for (int i = 0; i < 10; ++i) r.typeFrame(0);
    r.typeFrame(kLeft);
    EXPECT_FALSE(r.p.waiting);
  };
  clickAfterTenFrames();
  EXPECT_FALSE(r.p.endPending);
  EXPECT_EQ(r.p.step, 4);
  r.typeFrame(0);
  r.typeFrame(0);  // the 'C'
  ASSERT_TRUE(r.p.waiting);
  EXPECT_EQ(r.lineText(0), "い");
  clickAfterTenFrames();
  EXPECT_EQ(r.p.step, 4);
  EXPECT_EQ(r.lineText(0), "");
  r.typeFrame(0);
  EXPECT_EQ(r.lineText(0), "う");
}

// A scene started while another stood anywhere (inside a wait, late in a step, deep in its lines) begins at its
// own first step, first line and first character.
TEST(Typewriter, ANewSceneStartsWithItsCountersReset) {
  StoryRun r;
  r.setMessages({"あいうえおかきくけこ@さしすせそたちつてと@なにぬBねの"});
  for (int i = 0; i < 30; ++i) r.typeFrame(0);
  r.p.step = 9;
  r.p.endPending = true;
  r.p.clearPending = true;
  r.p.messageIndex = 1;
  ASSERT_TRUE(r.p.waiting);
  ASSERT_GT(r.p.waitFrames, 0);
  ASSERT_GT(r.p.stepFrames, 0);
  ASSERT_GT(r.p.cursor, 0);
  ASSERT_GT(r.p.column, 0);
  ASSERT_GT(r.p.line, 0);
  r.p.running = false;
  r.p.startScene(2);
  EXPECT_EQ(r.p.scene, 2);
  EXPECT_TRUE(r.p.running);
  EXPECT_EQ(r.p.step, 0);
  EXPECT_EQ(r.p.stepFrames, 0);
  EXPECT_EQ(r.p.waitFrames, 0);
  EXPECT_EQ(r.p.messageIndex, 0);
  EXPECT_EQ(r.p.cursor, 0);
  EXPECT_EQ(r.p.column, 0);
  EXPECT_EQ(r.p.line, 0);
  EXPECT_FALSE(r.p.waiting);
  EXPECT_FALSE(r.p.clearPending);
  EXPECT_FALSE(r.p.endPending);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.lineText(i), "");
  r.typeFrame(0);
  EXPECT_EQ(r.p.column, 1);  // the new scene's first character, on the first line
  EXPECT_EQ(r.p.line, 0);
}

TEST(Typewriter, BrokenTextNeverReadsPastItsLineOrTheStore) {
  StoryRun r;
  r.setMessages({});
  // A lone lead byte at the end of a line, an empty slot, then a line that fills its whole slot.
  std::strcpy(r.p.messages[0], "\x82\xa0\x82");
  r.p.messages[1][0] = 0;
  std::memset(r.p.messages[2], 0x88, kMessageBytes - 1);
  r.p.messages[2][kMessageBytes - 1] = 0;
  r.p.messages[2][kMessageBytes - 2] = '\x82';  // a lead byte right before the slot's last NUL
  for (int i = 3; i < kMessageSlots; ++i) std::strcpy(r.p.messages[i], "\x82\xa0");
  r.typeFrame(0);
  r.typeFrame(0);
  EXPECT_EQ(r.p.messageIndex, 1);
  EXPECT_EQ(r.p.column, 1);
  r.typeFrame(0);
  EXPECT_EQ(r.p.messageIndex, 2);
  EXPECT_EQ(r.p.column, 1) << "an empty slot writes nothing";
  // A click types to the end of the store when no wait comes, and stops there.
  headless::SetMouseButton(0, true);
  r.typeFrame(kLeft);
  EXPECT_EQ(r.p.messageIndex, kMessageSlots);
  EXPECT_FALSE(r.p.waiting);
  for (int i = 0; i < 3; ++i) {
    r.typeFrame(0, true);
    EXPECT_LE(r.p.line, 2);
    EXPECT_LT(r.p.column, kLineChars);
  }
  EXPECT_EQ(r.p.messageIndex, kMessageSlots);
}

}  // namespace
