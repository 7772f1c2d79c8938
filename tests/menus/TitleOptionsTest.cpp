// The title's buttons and records, its load window, and the options window, through real clicks.
#include <gtest/gtest.h>

#include "stage/Lifecycle.h"
#include "tests/support/ConfigText.h"
#include "tests/support/HeadlessGame.h"

namespace {

// What a frame drew: blits of one image, and the texts.
struct Frame {
  std::vector<headless::Call> calls;
  // Matches the image and its exact position only; how opaque it was drawn is not looked at.
  bool blitted(int image, int x, int y) const {
    for (const auto& c : calls)
      if ((c.op == headless::Op::Blit) && c.handle == image && c.x == x && c.y == y) return true;
    return false;
  }
  // The text is compared byte for byte as the game drew it, so Japanese has to be given in
  // Shift-JIS.
  bool text(const char* t, int x, int y) const {
    for (const auto& c : calls)
      if (c.op == headless::Op::Text && c.text == t && c.x == x && c.y == y) return true;
    return false;
  }
  bool played(int sound) const {
    for (const auto& c : calls)
      if (c.op == headless::Op::PlaySound && c.handle == sound) return true;
    return false;
  }
};

// Clears the log, runs one frame and returns a copy of its calls, so a Frame stays valid after the
// next recording clears the log again.
Frame recordFrame(HeadlessGame& run) {
  headless::SetLogging(true);
  headless::ClearCalls();
  run.frames(1);
  Frame f{headless::Calls()};
  headless::SetLogging(false);
  return f;
}

TEST(Title, StoryButtonLeavesForTheOpeningAndLoadsTheSheetsOnce) {
  HeadlessGame run;
  GameState& g = run.game();
  // Hovering comes first, to show that the highlight alone loads no sheets and leaves the frame
  // table empty.
  run.move(buttons::kStoryButton);
  Frame hover = recordFrame(run);
  EXPECT_TRUE(hover.blitted(g.titleHighlightImage, 272, 300));
  EXPECT_EQ(g.kindImagesLoaded, 0);
  EXPECT_EQ(g.frameTable[0][0], 0);
  // The button is held around recordFrame so that the click falls in the logged frame and its
  // sound can be found there.
  headless::SetMouseButton(0, true);
  Frame click = recordFrame(run);
  headless::SetMouseButton(0, false);
  EXPECT_TRUE(click.played(g.sounds[kSoundGoToNext]));
  EXPECT_EQ(g.titleActive, 0);
  EXPECT_EQ(g.storyActive, 1);
  EXPECT_EQ(g.startBannerActive, 1);
  EXPECT_EQ(g.kindImagesLoaded, 1);
  // Kept for comparison after the second start: cutting the sheets again would be expected to give
  // a different handle.
  int first = g.frameTable[0][0];
  EXPECT_GT(first, 0);
  // Back at the title and started again: nothing is loaded or cut a second time.
  newGameReset(g);
  run.frames(2);
  run.click(buttons::kStoryButton);
  EXPECT_EQ(g.frameTable[0][0], first);
}

TEST(Title, LoadHighlightSitsFivePixelsLeftAndTheLoadWindowClosesOnAnyClick) {
  HeadlessGame run;
  GameState& g = run.game();
  run.move(buttons::kLoadButton);
  EXPECT_TRUE(recordFrame(run).blitted(g.titleHighlightImage, 272, 370));
  run.click(buttons::kLoadButton);
  EXPECT_EQ(g.loadWindowOpen, 1);
  // A click that hits no slot only closes the window; the title stays active.
  run.click(100, 100);  // outside the slot buttons
  EXPECT_EQ(g.loadWindowOpen, 0);
  EXPECT_EQ(g.titleActive, 1);
  run.click(buttons::kLoadButton);
  run.click(600, 300, 1);  // a right click closes it too
  EXPECT_EQ(g.loadWindowOpen, 0);
  // An empty slot: the title is left for the new story game.
  run.click(buttons::kLoadButton);
  // There is no save in this run's first slot, so choosing it leads into the story just as the
  // story button does.
  run.click(buttons::titleLoadSlot(0));
  EXPECT_EQ(g.titleActive, 0);
  EXPECT_EQ(g.storyActive, 1);
}

TEST(Title, ExtraModesAndRecordsAppearOnlyWhenUnlocked) {
  HeadlessGame locked;
  locked.move(buttons::kTimeAttackButton);
  Frame f = recordFrame(locked);
  // The mouse rests on the button's place, so neither hovering nor the click below may bring out a
  // mode that is still locked.
  EXPECT_FALSE(f.blitted(locked.game().timeAttackButtonImage, 257, 510));
  locked.click(buttons::kTimeAttackButton);
  EXPECT_EQ(locked.game().titleActive, 1);
  EXPECT_EQ(locked.game().stage, 0);

  // At 60 to the second, a bestTime of 3930 is 65.5 seconds: 1 minute, 5 seconds and 50
  // hundredths. These are drawn as three separate texts, "1", ":5" and ":50", with no leading zero
  // on the seconds.
  const std::string records = configText({.difficulty = 0, .extraModesUnlocked = 1, .bestTime = 3930, .bestLevel = 12});
  HeadlessGame run(true, records.c_str());
  Frame u = recordFrame(run);
  EXPECT_TRUE(u.blitted(run.game().timeAttackButtonImage, 257, 510));
  EXPECT_TRUE(u.text("1", 267, 560));
  EXPECT_TRUE(u.text(":5", 302, 560));
  EXPECT_TRUE(u.text(":50", 337, 560));
  EXPECT_TRUE(u.text("12\x83\x8c\x83\x78\x83\x8b", 425, 560));
}

TEST(Title, TimeAttackAndEnduranceStartTheirRuns) {
  // The two modes run as stages of their own, 8 for time attack and 9 for endurance.
  for (int stage : {8, 9}) {
    // The modes have to be unlocked or the click does nothing. Difficulty is 0 here, so the 2
    // expected below shows that the mode sets its own.
    HeadlessGame run(true, configText({.difficulty = 0, .extraModesUnlocked = 1}).c_str());
    GameState& g = run.game();
    run.click(stage == 8 ? buttons::kTimeAttackButton : buttons::kEnduranceButton);
    EXPECT_EQ(g.stage, stage);
    EXPECT_EQ(g.difficulty, 2);
    // A sum of 0 means that neither the title nor the story is active: the run goes straight to
    // its start banner.
    EXPECT_EQ(g.titleActive + g.storyActive, 0);
    EXPECT_EQ(g.startBannerActive, 1);
    EXPECT_EQ(g.villageLife, 25);
    EXPECT_EQ(g.gold, 10000);
    EXPECT_EQ(g.materials, 80);
    EXPECT_EQ(g.fighters[1].kind, Sikenhani);
    EXPECT_EQ(g.fighters[2].kind, Teto);
    EXPECT_EQ(g.fighters[2].level, 1);
    EXPECT_EQ(g.roster[2].ready, 1);
    // The snapshot must already hold the starting gold, so it has to be taken after the run's
    // resources are set.
    EXPECT_EQ(g.snapshot.gold, 10000);
  }
}

TEST(Options, MetersSwitchesAndClosingPrepareTheNewGame) {
  HeadlessGame run;
  GameState& g = run.game();
  run.click(buttons::kOptionsButton);
  ASSERT_EQ(g.optionsOpen, 1);
  // Step 0 lies before the first segment and is the way to reach volume 0; the battle music must
  // fall silent at once, with the window still open.
  run.click(buttons::musicStep(0));  // music area 0, before the first segment
  EXPECT_EQ(g.musicVolume, 0);
  EXPECT_EQ(headless::SoundVolume(g.music[kMusicBattle]), 0);
  run.click(buttons::soundStep(3));  // sound segment 3
  EXPECT_EQ(g.soundVolume, 3);
  Frame f = recordFrame(run);
  // Segments are 33 pixels apart and lit up to the volume. With sound at 3, segment 3 at x 496 is
  // lit and segment 4 at x 529 is not; with music at 0, even segment 1 at x 430 is unlit.
  EXPECT_TRUE(f.blitted(g.meterLitImage, 397 + 33 * 3, 195));
  EXPECT_TRUE(f.blitted(g.meterUnlitImage, 397 + 33 * 4, 195));
  EXPECT_TRUE(f.blitted(g.meterUnlitImage, 397 + 33 * 1, 115));
  // In whole numbers 76 * 128 / 255 is 38, the rest being dropped.
  EXPECT_EQ(headless::SoundVolume(g.sounds[kSoundHit]), 76 * 128 / 255);
  run.click(buttons::difficulty(0));  // difficulty 0
  run.click(buttons::switchOff(layout::kMiddleClickRow));  // middle click removal off
  run.click(buttons::switchOn(layout::kGridRow));        // hex frame on
  EXPECT_EQ(g.difficulty, 0);
  EXPECT_EQ(g.middleClickRemove, 0);
  EXPECT_EQ(g.showHexFrame, 1);
  EXPECT_EQ(run.readFile("CONFIG.DAT"), configText()) << "written only on closing";
  run.click(buttons::kOptionsClose);  // close
  EXPECT_EQ(g.optionsOpen, 0);
  EXPECT_EQ(run.readFile("CONFIG.DAT"),
            configText({.musicVolume = 0, .soundVolume = 3, .difficulty = 0, .middleClickRemove = 0,
                        .showHexFrame = 1}));
  // Closing the window also sets the new game's resources by the difficulty chosen: 25000 gold and
  // 75 materials at 0, against 5000 and 15 at 2 further down.
  EXPECT_EQ(g.gold, 25000);
  EXPECT_EQ(g.materials, 75);
  run.click(buttons::kOptionsButton);
  run.click(buttons::difficulty(2));
  // The right click must do the same work as the close button, which the changed gold and
  // materials show.
  run.click(10, 10, 1);  // a right click anywhere closes
  EXPECT_EQ(g.optionsOpen, 0);
  EXPECT_EQ(g.gold, 5000);
  EXPECT_EQ(g.materials, 15);
}

// The chosen option of each row is drawn lit over its plate (with the bar under it), 4 px out from the plate; the
// others stay as the window draws them.
TEST(Options, TheChosenOptionOfEachRowIsDrawnLit) {
  HeadlessGame run;
  GameState& g = run.game();
  run.click(400, 470);
  ASSERT_EQ(g.optionsOpen, 1);
  // Where to click, the index of the plate that must then be lit, and where that plate is drawn.
  // Indexes 0 to 2 are the first row, 3 and 4 the second, 5 and 6 the third.
  struct Case {
    int clickX, clickY;
    int choice, litX, litY;
  };
  const Case cases[] = {
      {420, 300, 0, 403, 281}, {420 + 131, 300, 1, 534, 281}, {420 + 262, 300, 2, 665, 281},
      {450, 390, 3, 426, 361}, {600, 390, 4, 574, 361},       {450, 460, 5, 426, 436},
      {600, 460, 6, 574, 436},
  };
  // The window stays open between cases, so each click is checked with the earlier choices still
  // in force.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "click at " << c.clickX << ", " << c.clickY);
    run.click(c.clickX, c.clickY);
    Frame f = recordFrame(run);
    const int* plates = g.litChoicePlates[0];
    // A handle of 0 or less would be no loaded picture, and matching against it would prove
    // nothing.
    ASSERT_GT(plates[c.choice], 0);
    EXPECT_TRUE(f.blitted(plates[c.choice], c.litX, c.litY));
    // Counts the draws of all seven lit plates. Three rows with one choice each must give exactly
    // 3, so an old choice that stayed lit would make it 4.
    int lit = 0;
    for (const auto& call : f.calls)
      for (int i = 0; i < 7; ++i) lit += call.op == headless::Op::Blit && plates[i] > 0 && call.handle == plates[i];
    EXPECT_EQ(lit, 3) << "one lit plate a row";
  }
}

} // namespace
