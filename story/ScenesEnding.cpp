/*
 * Plays scene 18 and the staff roll. The scene is a table run by runScriptStep, with functions for
 * the moves the table kinds do not cover, such as the King's entrance and the chase. These
 * functions share the offsets of the left, right and centre slots, and each starts from where an
 * earlier one left them, so their order and distances have to agree. The staff roll is a state
 * machine of its own, whose picture is loaded in the first step and needed until its fade is over.
 */
#include "story/ScenesEnding.h"

#include "assets/Edition.h"
#include "platform/Platform.h"
#include "story/SceneScript.h"

void staffRollStep(StoryPlayer& p, int step) {
  // Black goes down first in each step, so the roll has a backdrop and its fade has something to
  // sink into.
  BlitImage(0, 0, p.blackImage, 1);
  switch (step) {
    case 0:
      if (p.timedStep(0)) {
        p.scrollImage = loadEditionImage(p.language, "date/event/staff_roll.png");
        p.scrollPos = 0;
      }
      break;
    case 1:
      // As the opening crawl: faster with the left button, held with the right one, not cut by Space; once seen to
      // its end, Ctrl skips it.
      BlitImage(0, 720 - p.scrollPos, p.scrollImage, 1);
      p.scrollPos += 1;
      if (p.mouseButtons & 1) p.scrollPos += 10;
      if (p.mouseButtons & 2) p.scrollPos -= 1;
      if (p.crawlSkipped()) p.scrollPos = 2171;
      if (p.scrollPos > 2170) {
        p.crawlEnded();
        p.step += 1;
        // With the left button held the position can pass the limit by several pixels, for
        // instance 2165 + 11 = 2176. Putting it back to 2170 gives the next two steps, which go on
        // drawing from it, the same resting picture each time.
        p.scrollPos = 2170;
        p.waitFrames = p.stepFrames = -1;
      }
      break;
    case 2:
      BlitImage(0, 720 - p.scrollPos, p.scrollImage, 1);
      if (p.timedStep(150)) StopSoundHandle(p.music[kMusicEnding]);
      break;
    case 3: {
      int alpha = 255 - static_cast<int>(p.stepFrames * 12.8);
      if (alpha < 0) alpha = 0;
      SetBlend(1, alpha);
      BlitImage(0, 720 - p.scrollPos, p.scrollImage, 1);
      SetBlend(0, 255);
      // Freed only now because the hold and the fade both draw it; the step after this shows plain
      // black.
      if (p.timedStep(20)) FreeImage(p.scrollImage, 0);
      break;
    }
    case 4:
      p.timedStep(20);
      break;
    default:
      p.endScene();
      break;
  }
}

namespace {

// The King waits outside on the left; Kio enters from the left in the centre slot, Kyouka from the right.
void endingOpening(StoryPlayer& p) {
  // The window-in sets the King on the left and Kyouka on the right, so Kio's centre slot is
  // prepared here. His start at -735 is 500 short of -235, the same 25 moves of 20 that Kyouka
  // makes from her side.
  p.showKioCentre(0, 1, 0, 0);
  p.centreVisible = true;
  p.centreMirrored = true;
  p.centreX = -735;
  p.centreY = -50;
}

void bothComeIn(StoryPlayer& p) {
  p.rightSlideX -= 20;
  p.centreX += 20;
  if (p.timedStep(25)) {
    p.centreX = -235;
    p.rightSlideX = 0;
  }
}

// Kio turns towards his father and makes room, his father's line staying on screen.
void kingComesIn(StoryPlayer& p) {
  if (p.stepFrames == 0) {
    p.centreMirrored = false;
    // Turning him goes with a shift from -235 to 0. From there 25 moves of 12 reach 300; without
    // the shift they would reach only 65 and he would jump at the end.
    p.centreX += 235;
  }
  p.drawText();
  p.leftSlideX += 20;
  p.rightSlideX += 3;
  p.centreX += 12;
  if (p.timedStep(25)) {
    p.leftSlideX = 0;
    p.rightSlideX = 75;
    p.centreX = 300;
  }
}

// Undoes kingComesIn with the same distances: Kio goes from 300 to 65 as he turns, then by 25
// moves of 12 to -235, while Kyouka gives back her 75 and the King his 500.
void kingLeaves(StoryPlayer& p) {
  if (p.stepFrames == 0) {
    p.centreMirrored = true;
    p.centreX -= 235;
    p.showKioCentre(0, 1, 2, 0);
  }
  p.leftSlideX -= 20;
  p.rightSlideX -= 3;
  p.centreX -= 12;
  if (p.timedStep(25)) {
    p.leftSlideX = -500;
    p.rightSlideX = 0;
    p.centreX = -235;
  }
}

// The player darkens the portraits during this step; at its end the epilogue's cast waits outside.
void fadeToBlack(StoryPlayer& p) {
  p.drawText();
  if (p.timedStep(300)) {
    // The left slot held the King until now and is given to Kio, and the centre slot he used is
    // hidden. Both offsets are 500 from rest, which is the distance the two epilogue entrances
    // cover.
    p.leftSlideX = -500;
    p.rightSlideX = 500;
    p.centreVisible = false;
    p.showKioLeft(0, 1, 2, 0);
    p.showKyoukaRight(0, 1, 2, 0);
    PlaySoundHandle(p.music[kMusicEnding], 3, 1);
  }
}

void epilogueWait(StoryPlayer& p) {
  if (p.timedStep(120)) {
    // The narration's dialogue step uses Name::Keep, so its name is set here, and Kyouka's last
    // line, kept on screen through the blackout, is wiped before it.
    p.speakerName = speakerText(Name::Narration);
    p.clearWindow();
  }
}

// The window's lines stay while he slides in.
void kioSlidesInUnderText(StoryPlayer& p) {
  p.drawText();
  p.leftSlideX += 20;
  if (p.timedStep(25)) p.leftSlideX = 0;
}

void kyoukaRushesIn(StoryPlayer& p) {
  p.drawText();
  // Covers the same 500 as Kio's entrance but in 10 moves of 50 instead of 25 of 20.
  p.rightSlideX -= 50;
  if (p.timedStep(10)) p.rightSlideX = 0;
}

// An accelerating dash to the left.
void kioRunsOff(StoryPlayer& p) {
  p.drawText();
  // The moves grow as squares, 0, 1, 4, 9 and so on, and add up to 1015 by frame 14. The rest of
  // the step is a wait with him gone, and the offset is then set to -1000 in place of the huge
  // sum.
  p.leftSlideX -= p.stepFrames * p.stepFrames;
  if (p.timedStep(90)) {
    p.leftSlideX = -1000;
    p.clearWindow();
  }
}

void kyoukaGivesChase(StoryPlayer& p) {
  p.drawText();
  if (p.stepFrames == 0) p.showKyoukaRight(0, 1, 0, 1);
  // She runs left after him, across the screen, and is parked at 1000 on her own side when the
  // step ends.
  p.rightSlideX -= p.stepFrames * p.stepFrames;
  if (p.timedStep(90)) p.rightSlideX = 1000;
}

// The closing word fades into black.
void closingFade(StoryPlayer& p) {
  p.drawText();
  // The frame number serves as the alpha of the black cover, 128 at frame 128. Past 255 it would
  // leave the alpha range, so black is drawn plainly until frame 320.
  if (p.stepFrames <= 255) {
    SetBlend(1, p.stepFrames);
    BlitImage(0, 0, p.blackImage, 1);
    SetBlend(0, 100);
  } else {
    BlitImage(0, 0, p.blackImage, 1);
  }
  p.timedStep(320);
}

// The order of the dialogue steps has to follow the ^S codes in the line tables, 39 of each; the
// last four share the one closing line. In the storeroom talk SweatLeft stays over Kio even while
// Kyouka speaks, and the three FirstFrame steps keep it from blinking out for a frame when the
// line changes.
const ScriptStep kScene18[] = {
    windowIn(ouL(0, 1, 2, 0), kyoukaR(0, 1, 1, 0), endingOpening),
    own(bothComeIn),
    pause(15),
    talk(Name::Kio, kioC(1, 1, 0, 1)),
    talk(Name::Kyouka, kyoukaR(0, 0, 1, 0)),
    talk(Name::Keep, kyoukaR(0, 0, 1, 1)),
    talk(Name::Kio, kioC(0, 1, 1, 0)),
    talk(Name::Kyouka, kyoukaR(0, 0, 1, 0)),
    talk(Name::Kio, kioC(0, 1, 0, 1)),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 0)),
    talk(Name::Keep, kyoukaR(0, 1, 1, 0)),
    talk(Name::Kio, kioC(0, 1, 1, 3)),
    talk(Name::Ou),
    own(kingComesIn),
    pauseText(15),
    talk(Name::Kio, kioC(0, 3, 2, 1), kyoukaR(0, 3, 2, 4)),
    talk(Name::Kyouka),
    talk(Name::Ou, ouL(0, 2, 2, 3), kioC(0, 3, 2, 0), kyoukaR(0, 3, 2, 0)),
    talk(Name::Keep, ouL(0, 2, 2, 4)),
    talk(Name::Kio, kioC(0, 1, 0, 3)),
    talk(Name::Ou, ouL(0, 2, 2, 3)),
    talk(Name::Kyouka, kyoukaR(0, 1, 1, 1)),
    talk(Name::Ou, ouL(0, 1, 0, 4)),
    talk(Name::Keep, ouL(0, 1, 0, 0)),
    talk(Name::Kyouka, kyoukaR(0, 1, 1, 0)),
    own(kingLeaves),
    pause(15),
    talk(Name::Kio, kioC(0, 1, 2, 2)),
    talk(Name::Kyouka, kyoukaR(0, 0, 1, 0)),
    talk(Name::Keep, kyoukaR(1, 0, 1, 1)),
    talk(Name::Kio, kioC(1, 2, 2, 2)),
    talk(Name::Kyouka, kyoukaR(1, 1, 1, 2)),
    own(fadeToBlack),
    own(epilogueWait),
    talk(Name::Keep),
    own(kioSlidesInUnderText),
    pauseText(15),
    talk(Name::Kio, kioL(1, 2, 1, 2)),
    own(kyoukaRushesIn),
    pauseText(15),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 4)),
    talkMarked(Name::Kio, Mark::SweatLeft, kioL(0, 3, 0, 1)),
    talkMarked(Name::Kyouka, Mark::SweatLeft, kyoukaR(0, 1, 0, 1), {}, MarkFrom::FirstFrame),
    talkMarked(Name::Kio, Mark::SweatLeft, kioL(0, 1, 0, 3), {}, MarkFrom::FirstFrame),
    talkMarked(Name::Kyouka, Mark::SweatLeft, kyoukaR(0, 1, 1, 1), {}, MarkFrom::FirstFrame),
    talk(Name::Kio, kioL(0, 1, 0, 1)),
    own(kioRunsOff),
    talkMarked(Name::Kyouka, Mark::SweatRight, kyoukaR(0, 3, 0, 1)),
    own(kyoukaGivesChase),
    talk(Name::Narration),
    // The closing word, one character per step with pauses between.
    talk(Name::Keep),
    pauseText(50),
    talk(Name::Keep),
    pauseText(50),
    talk(Name::Keep),
    pauseText(50),
    talk(Name::Keep),
    pauseText(120),
    own(closingFade),
};

constexpr SceneScript kEnding = sceneScript(kScene18, ConversationMusic::Off, StoryPictures::LoadMissing);
// Stops the build when a step is added or removed until the number is brought up to date.
static_assert(kEnding.count == 59, "the ending has steps 0 to 58 before its end");

}  // namespace

void endingStep(StoryPlayer& p, int step) {
  // Black is drawn once more after closingFade so that the frame that ends the scene does not show
  // anything else.
  if (step >= kEnding.count) {
    BlitImage(0, 0, p.blackImage, 1);
    p.endScene();
    return;
  }
  runScriptStep(p, kEnding, step);
}
