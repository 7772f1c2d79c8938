// Crawls, fades (their opacities frame by frame), entrances, the campaign's scenes in the order their triggers start
// them, and the way from the ending through the staff roll back to the title.
#include <gtest/gtest.h>

#include "story/SceneLines.h"
#include "tests/story/StoryFixture.h"

namespace {

// Runs frames until the player reaches the step (or stops); returns the frames run.
int runUntilStep(StoryRun& r, int step, int limit = 10000) {
  int n = 0;
  while (r.p.running && r.p.step != step && n < limit) {
    r.frame();
    ++n;
  }
  return n;
}

std::vector<headless::Call> frameCalls(StoryRun& r) {
  headless::SetLogging(true);
  headless::ClearCalls();
  r.frame();
  headless::SetLogging(false);
  return headless::Calls();
}

TEST(SceneFlow, TheOpeningCrawlIgnoresSpaceRunsFasterWithTheLeftButtonAndStopsWithTheRight) {
  struct Case { bool space; int buttons; int frames; } cases[] = {
      {false, 0, 2701}, {true, 0, 2701}, {false, 1, 246},
  };
  for (const Case& c : cases) {
    StoryRun r;
    r.p.prevLeft = true;  // as after the click that left the title
    headless::SetKey(KEY_SPACE, c.space);
    headless::SetMouseButton(0, c.buttons & 1);
    runUntilStep(r, 2);
    EXPECT_NE(r.p.scrollImage, 0);
    const int frames = runUntilStep(r, 3);
    EXPECT_EQ(frames, c.frames) << c.space << c.buttons;
    EXPECT_GT(r.p.scrollPos, 2700);
  }
  StoryRun r;
  runUntilStep(r, 2);
  headless::SetMouseButton(1, true);
  for (int i = 0; i < 100; ++i) r.frame();
  EXPECT_EQ(r.p.scrollPos, 0);
  EXPECT_EQ(r.p.step, 2);
}

TEST(SceneFlow, TheOpeningFlowsIntoTheBriefingAndLoadsThePicturesOnce) {
  StoryRun r;
  EXPECT_FALSE(r.p.imagesLoaded);
  runUntilStep(r, 4);
  EXPECT_TRUE(r.p.imagesLoaded);
  EXPECT_EQ(r.source(r.p.windowImage), "date/event/window.png");
  EXPECT_EQ(r.source(r.p.blankImage), "blank");
  EXPECT_EQ(r.source(r.p.blackImage), "date/kuro.png");
  EXPECT_EQ(r.source(r.p.waitIconE), "date/event/c_end.png");
  const int window = r.p.windowImage, kio = r.p.kioImages[0];
  r.frame();  // step 4: on into scene 1 in the same run
  EXPECT_EQ(r.p.scene, 1);
  EXPECT_EQ(r.p.step, 0);
  EXPECT_TRUE(r.p.running);
  EXPECT_EQ(toUtf8(r.p.messages[0]), sceneLineUtf8(1, 0));
  // A second story game in the same run loads nothing again.
  r.p.resetStory();
  headless::SetKey(KEY_SPACE, true);
  while (r.p.scene == 0) r.frame();
  r.p.startScene(2);
  while (r.p.running) r.frame();
  EXPECT_FALSE(r.p.loadStoryImage(0));
  EXPECT_EQ(r.p.windowImage, window);
  EXPECT_EQ(r.p.kioImages[0], kio);
}

TEST(SceneFlow, TimedStepsLastOneFrameMoreThanTheirCountUnlessSpaceIsHeld) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(2);
  EXPECT_EQ(runUntilStep(r, 1), 101);  // the window rises over 101 frames
  EXPECT_EQ(r.p.windowY, 0);
  EXPECT_EQ(r.p.leftSlideX, -500);
  EXPECT_EQ(runUntilStep(r, 2), 26);
  EXPECT_EQ(r.p.leftSlideX, 0);
  EXPECT_EQ(r.p.rightSlideX, 0);
  headless::SetKey(KEY_SPACE, true);
  EXPECT_EQ(runUntilStep(r, 3), 1);
}

TEST(SceneFlow, AClickBeforeTheMidLineWaitOfSceneFourHoldsTheNextExpressionBack) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(4);
  // Slot 6 reads "<first half>BS<rest>": the step ends after the click that ends the 'B' wait.
  const std::string slot = sceneLineUtf8(4, 6);
  const std::string firstHalf = slot.substr(0, slot.find("BS"));
  const std::string restBegins = slot.substr(slot.find("BS") + 2, 3);  // one three-byte character
  headless::SetKey(KEY_SPACE, true);
  runUntilStep(r, 8);
  headless::SetKey(KEY_SPACE, false);
  r.frame();  // the step's first frame types one character
  const int eyesBefore = r.p.leftLayers[3];
  headless::SetMouseButton(0, true);
  r.frame();  // the click shows everything up to the 'B'; the 'S' behind it waits
  EXPECT_TRUE(r.p.waiting);
  EXPECT_EQ(r.p.step, 8);
  EXPECT_EQ(toUtf8(r.p.textLines[0]), firstHalf);
  for (int i = 0; i < 12; ++i) r.frame();
  headless::SetMouseButton(0, true);
  r.frame();  // the wait ends
  r.frame();  // the 'S'
  EXPECT_EQ(r.p.step, 9);
  EXPECT_EQ(r.p.leftLayers[3], eyesBefore);
  r.frame();  // step 9's first frame sets Kio L(1, 1, 1, 0)
  EXPECT_EQ(r.source(r.p.leftLayers[1]), "date/tatie/Kio_hou_tere.png");
  EXPECT_EQ(toUtf8(r.p.textLines[0]), firstHalf + restBegins) << "the line goes on where it stopped";
}

TEST(SceneFlow, TheCompanionsComeInThroughTheCentreSlotAndLeaveItHidden) {
  struct Case { int scene; int enterStep; double startX, restX, y; std::string picture; } cases[] = {
      {12, 7, 950, 350, -100, "date/tatie/sikenhanikokomade.png"},
      {14, 6, 1000, 400, 50, "date/tatie/teto.png"},
  };
  for (const Case& c : cases) {
    StoryRun r;
    r.p.loadMissingImages();
    r.p.centreMirrored = true;  // as an earlier ending leaves it
    r.p.startScene(c.scene);
    headless::SetKey(KEY_SPACE, true);
    runUntilStep(r, 1);
    EXPECT_TRUE(r.p.centreVisible);
    EXPECT_FALSE(r.p.centreMirrored);
    EXPECT_EQ(r.p.centreX, c.startX);
    EXPECT_EQ(r.p.centreY, c.y);
    EXPECT_EQ(r.source(r.p.centreLayers[0]), c.picture);
    runUntilStep(r, c.enterStep + 1);
    EXPECT_EQ(r.p.centreX, c.restX);
    EXPECT_EQ(r.p.rightSlideX, 150);
    while (r.p.running) r.frame();
    EXPECT_FALSE(r.p.centreVisible);
  }
}

TEST(SceneFlow, TheKingsEntranceAndExitEndWhereTheyShould) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(18);
  headless::SetKey(KEY_SPACE, true);
  runUntilStep(r, 2);
  EXPECT_EQ(r.p.centreX, -235);
  EXPECT_TRUE(r.p.centreMirrored);
  runUntilStep(r, 14);
  EXPECT_EQ(r.p.leftSlideX, 0);
  EXPECT_EQ(r.p.rightSlideX, 75);
  EXPECT_EQ(r.p.centreX, 300);
  EXPECT_FALSE(r.p.centreMirrored);
  runUntilStep(r, 26);
  EXPECT_EQ(r.p.leftSlideX, -500);
  EXPECT_EQ(r.p.rightSlideX, 0);
  EXPECT_EQ(r.p.centreX, -235);
  EXPECT_TRUE(r.p.centreMirrored);
}

TEST(SceneFlow, TheEndingSinksThePortraitsIntoBlackUnderTheWindow) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(18);
  headless::SetKey(KEY_SPACE, true);
  runUntilStep(r, 32);
  headless::SetKey(KEY_SPACE, false);
  for (int frame = 0; frame <= 300; ++frame) {
    const int stepFrames = r.p.stepFrames;
    const std::vector<headless::Call> calls = frameCalls(r);
    int blend = -1, black = -1, window = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
      const headless::Call& c = calls[i];
      if (c.op == headless::Op::Blend && c.a == 1 && blend < 0) blend = c.b;
      if (c.op == headless::Op::Blit && c.handle == r.p.blackImage && black < 0) black = static_cast<int>(i);
      if (c.op == headless::Op::Blit && c.handle == r.p.windowImage) window = static_cast<int>(i);
    }
    if (stepFrames < 172) {
      EXPECT_LT(black, 0) << stepFrames;
    } else {
      EXPECT_GE(black, 0) << stepFrames;
      EXPECT_LT(black, window) << "the window is drawn over the black";
      if (stepFrames < 300) {
        EXPECT_EQ(blend, 2 * stepFrames - 344) << stepFrames;
      }
    }
  }
  EXPECT_EQ(r.p.step, 33);
  EXPECT_FALSE(r.p.centreVisible);
  EXPECT_EQ(r.p.leftSlideX, -500);
}

TEST(SceneFlow, AClickOnTheSlangReplyRunsKioOffUnderKyoukasNextLine) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(18);
  headless::SetKey(KEY_SPACE, true);
  runUntilStep(r, 45);
  headless::SetKey(KEY_SPACE, false);
  r.frame();  // step 45's first frame: Kio's name, one character
  headless::SetMouseButton(0, true);
  r.frame();
  headless::SetMouseButton(0, false);
  EXPECT_EQ(r.p.step, 46);
  EXPECT_TRUE(r.p.clearPending);
  EXPECT_EQ(toUtf8(r.p.speakerName), "キオ");
  runUntilStep(r, 47);
  EXPECT_EQ(r.p.leftSlideX, -1000);
  EXPECT_EQ(toUtf8(r.p.textLines[0]), "") << "the run-off cleared the window";
  r.frame();
  EXPECT_EQ(toUtf8(r.p.speakerName), "キョウカ");
  EXPECT_TRUE(r.p.waiting);
  EXPECT_TRUE(r.p.clearPending);
}

TEST(SceneFlow, AClickTypesTheRestOfTheClosingWordAtOnce) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(18);
  headless::SetKey(KEY_SPACE, true);
  runUntilStep(r, 50);
  headless::SetKey(KEY_SPACE, false);
  r.frame();
  headless::SetMouseButton(0, true);
  r.frame();
  headless::SetMouseButton(0, false);
  EXPECT_EQ(toUtf8(r.p.textLines[0]), "　　　　お　し　ま　い");
  EXPECT_EQ(r.p.step, 54) << "each of the four 'S' passed advanced the step";
  EXPECT_TRUE(r.p.endPending) << "typing stopped at the E after the lines";
}

TEST(SceneFlow, AScenelessNumberEndsInItsFirstFrame) {
  for (int scene : {10, 19, 20}) {
    StoryRun r;
    r.p.startScene(scene);
    EXPECT_FALSE(r.frame());
    EXPECT_STREQ(r.p.messages[0], "E");
    EXPECT_STREQ(r.p.messages[255], "E");
  }
}

TEST(SceneFlow, TheEndingLeadsThroughTheStaffRollBackToTheTitle) {
  StoryRun r;
  GameState& g = r.run.game();
  g.titleActive = 0;
  g.storyActive = 1;
  g.endingActive = 1;
  g.modeFrameCounter = 0;
  g.storyPlayer.startScene(18);
  headless::SetKey(KEY_SPACE, true);
  bool rollSeen = false, rollHeld = false;
  int frames = 0;
  while (!g.titleActive && frames < 10000) {
    ASSERT_TRUE(r.run.frames(1));
    ++frames;
    if (g.storyPlayer.scene == 9 && g.storyPlayer.running) {
      rollSeen = true;
      EXPECT_EQ(g.storyActive, 0);
      if (g.storyPlayer.step == 2) rollHeld = true;
    }
  }
  EXPECT_TRUE(rollSeen);
  EXPECT_TRUE(rollHeld);
  EXPECT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.endingActive, 0);
  EXPECT_EQ(g.modeFrameCounter, 0);
  EXPECT_EQ(g.storyPlayer.scrollPos, 2170);
  // The roll scrolls at its own speed: about 2170 frames even with Space held.
  EXPECT_GT(frames, 2170);
}

TEST(SceneFlow, TheRightButtonHoldsTheStaffRoll) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(9);
  r.frame();
  for (int i = 0; i < 50; ++i) r.frame();
  const int pos = r.p.scrollPos;
  headless::SetMouseButton(1, true);
  for (int i = 0; i < 100; ++i) r.frame();
  EXPECT_EQ(r.p.scrollPos, pos);
  headless::SetMouseButton(1, false);
  headless::SetMouseButton(0, true);
  while (r.p.step == 1) r.frame();
  EXPECT_EQ(r.p.scrollPos, 2170);
}

// The opacity of every alpha blend the step draws, frame by frame (-1: the frame drew none).
std::vector<int> blends(StoryRun& r, int scene, int step, int frames) {
  r.p.loadMissingImages();
  r.p.startScene(scene);
  headless::SetKey(KEY_SPACE, true);
  while (r.p.running && r.p.step != step) r.frame();
  headless::SetKey(KEY_SPACE, false);
  std::vector<int> out;
  headless::SetLogging(true);
  for (int i = 0; i < frames && r.p.step == step; ++i) {
    headless::ClearCalls();
    r.frame();
    int alpha = -1;
    for (const headless::Call& c : headless::Calls()) {
      if (c.op == headless::Op::Blend && c.a == 1) alpha = c.b;
    }
    out.push_back(alpha);
  }
  headless::SetLogging(false);
  return out;
}

int fromBlack(int f) { return f * 12.8 > 255 ? 0 : 255 - static_cast<int>(f * 12.8); }
int intoBlack(int f) { return f <= 255 ? f : -1; }

TEST(SceneFlow, FadesRunTheirOpacitiesFrameByFrame) {
  struct Case {
    int scene, step, frames;
    int (*alpha)(int stepFrames);
  } cases[] = {
      {1, 0, 21, fromBlack},    // the briefing comes in from black
      {9, 3, 21, fromBlack},    // the staff roll fades out
      {18, 58, 321, intoBlack}, // the closing word sinks into black, which then holds
  };
  for (const Case& c : cases) {
    StoryRun r;
    std::vector<int> expected;
    for (int f = 0; f < c.frames; ++f) expected.push_back(c.alpha(f));
    EXPECT_EQ(blends(r, c.scene, c.step, c.frames + 5), expected) << "scene " << c.scene << " step " << c.step;
  }
}

// Runs the real dispatch with Space held until the story mode ends; returns the scenes it played, in order.
std::vector<int> scenesPlayed(HeadlessGame& run) {
  GameState& g = run.game();
  std::vector<int> scenes;
  headless::SetKey(KEY_SPACE, true);
  for (int i = 0; i < 10000 && g.storyActive; ++i) {
    const int scene = g.storyPlayer.scene;
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    headless::SetMouseButton(0, scene == 0);  // hurries the crawl, which Space does not
    run.frames(1);
  }
  headless::ReleaseAll();
  return scenes;
}

// The campaign's scenes in order, each started by its trigger: the new-game reset, the end of each stage's clear
// banner and the save window's Next button; after stage 7 the ending, then the staff roll and the title.
TEST(SceneFlow, TheCampaignTellsItsScenesInOrder) {
  HeadlessGame run;
  GameState& g = run.game();
  g.titleActive = 0;  // as the title's story button leaves it
  EXPECT_EQ(scenesPlayed(run), (std::vector<int>{0, 1}));
  EXPECT_EQ(g.startBannerActive, 1) << "the first stage's banner follows the briefing";
  for (int stage = 0; stage < 8; ++stage) {
    // The stage clear shows its banner with the save window behind it; the banner ends in the next frame.
    g.startBannerActive = 0;
    g.stage = stage;
    g.clearBannerActive = 1;
    g.saveWindowActive = stage < 7 ? 1 : 0;
    g.bannerX = -990;
    run.frames(1);
    ASSERT_EQ(g.storyActive, 1) << "stage " << stage;
    EXPECT_EQ(scenesPlayed(run), std::vector<int>{stage + 11}) << "after stage " << stage;
    if (stage == 7) break;
    ASSERT_EQ(g.saveWindowActive, 1) << "stage " << stage;
    run.click(buttons::kSaveNext);
    EXPECT_EQ(g.stage, stage + 1);
    EXPECT_EQ(scenesPlayed(run), std::vector<int>{stage + 2}) << "before stage " << stage + 1;
    EXPECT_EQ(g.startBannerActive, 1) << "stage " << stage + 1;
  }
  EXPECT_EQ(g.endingActive, 1);
  headless::SetKey(KEY_SPACE, true);
  int rollFrames = 0;
  for (; rollFrames < 5000 && g.endingActive; ++rollFrames) {
    EXPECT_EQ(g.storyPlayer.scene, rollFrames == 0 ? 18 : 9);
    run.frames(1);
  }
  headless::ReleaseAll();
  EXPECT_GT(rollFrames, 2170) << "the staff roll scrolls at its own pace";
  EXPECT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.storyPlayer.scene, 0) << "the opening waits for the next story game";
}

}  // namespace
