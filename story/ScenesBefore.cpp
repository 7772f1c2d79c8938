/*
 * Runs the opening crawl and holds the step tables of the eight conversations before the stages.
 * The crawl is a hand-written state machine, advanced a frame at a time, that ends by moving the
 * player straight on to scene 1. The conversations are data: scriptBeforeStage hands out a table
 * whose steps are played in order. Moves that no table kind covers are small functions on the same
 * StoryPlayer, whose speaker name and slide offsets carry over from one step to the next.
 */
#include "story/ScenesBefore.h"

#include <cstring>

#include "assets/Edition.h"
#include "platform/Platform.h"
#include "story/SceneScript.h"

void openingStep(StoryPlayer& p, int step) {
  switch (step) {
    case 0:
      if (p.timedStep(0)) {
        p.loadStoryImage(0);
        p.loadStoryImage(1);
        p.loadStoryImage(2);
        BlitImage(0, 0, p.blackImage, 1);
      }
      break;
    case 1:
      if (p.timedStep(0)) {
        p.scrollImage = loadEditionImage(p.language, "date/event/hajimari.png");
        p.scrollPos = 0;
        PlaySoundHandle(p.music[kMusicOpening], 3, 1);
      }
      break;
    case 2:
      // The left button speeds the crawl up, the right one holds it; once seen to its end, Ctrl skips it.
      BlitImage(0, 720 - p.scrollPos, p.scrollImage, 1);
      // The crawl moves 1 pixel a frame by itself, 11 with the left button, 0 with the right one
      // and 10 with both.
      p.scrollPos += 1;
      if (p.mouseButtons & 1) p.scrollPos += 10;
      if (p.mouseButtons & 2) p.scrollPos -= 1;
      // One past the limit tested below, so a skipped crawl ends in this same frame and by the
      // same path as a finished one.
      if (p.crawlSkipped()) p.scrollPos = 2701;
      if (p.scrollPos > 2700) {
        p.crawlEnded();
        // The crawl has no fixed number of frames, so this step moves on and resets the counters
        // itself instead of through timedStep.
        p.step += 1;
        p.waitFrames = p.stepFrames = -1;
        // The picture has already been drawn for this frame and no later step uses it, so it can
        // be freed here.
        FreeImage(p.scrollImage, 0);
        StopSoundHandle(p.music[kMusicOpening]);
      }
      break;
    case 3:
      // Entries 0 to 2 came in step 0.
      if (p.timedStep(0)) p.loadMissingImages(3);
      break;
    default:
      // Straight on into the briefing, keeping the story font and the running flag.
      p.scene += 1;
      // Scene 1 has to begin at its own step 0 and first message, with an empty window; the
      // counters and text position still hold the opening's values until they are cleared here.
      p.waitFrames = p.stepFrames = p.step = 0;
      p.messageIndex = p.cursor = p.column = p.line = 0;
      std::memset(p.textLines, 0, sizeof p.textLines);
      p.loadSceneLines(1);
      break;
  }
}

namespace {

// The black cover thins out by 12.8 a frame: alpha is 255 at frame 0, 127 at frame 10 and 12 at
// frame 19. At frame 20 the sum gives -1, hence the clamp to 0. The conversation music starts as
// the fade ends, before the window rises.
void fadeInFromBlack(StoryPlayer& p) {
  int alpha = 255 - static_cast<int>(p.stepFrames * 12.8);
  if (alpha < 0) alpha = 0;
  SetBlend(1, alpha);
  BlitImage(0, 0, p.blackImage, 1);
  SetBlend(0, 255);
  if (p.timedStep(20)) PlaySoundHandle(p.music[kMusicConversation], 3, 1);
}

// The dialogue step after this one uses Name::Keep, so the name has to be set here for Kyouka's
// first line to carry it.
void pauseNamingKyouka(StoryPlayer& p) {
  p.speakerName = speakerText(Name::Kyouka, p.language);
  p.timedStep(15);
}

const ScriptStep kScene1[] = {
    own(fadeInFromBlack),
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 2)),
    bothIn(),
    own(pauseNamingKyouka),
    talk(Name::Keep),
    talk(Name::Kio, kioL(0, 0, 1, 0)),
    talkMarked(Name::Kyouka, Mark::SweatRight, kyoukaR(1, 2, 1, 2)),
    talk(Name::Keep, kyoukaR(0, 1, 2, 2)),
    talk(Name::Kio, kioL(0, 1, 2, 0)),
    talk(Name::Kyouka, kyoukaR(0, 2, 2, 2)),
    talk(Name::Keep, kyoukaR(0, 1, 2, 2)),
    talk(Name::Keep, kyoukaR(0, 2, 2, 2)),
    talk(Name::Keep, kyoukaR(0, 1, 2, 2)),
    closeStep(),
};

// In scenes 2 to 7 the first dialogue step names Kyouka itself, so a plain pause is enough before
// it.
const ScriptStep kScene2[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka),
    talk(Name::Kio, kioL(0, 0, 2, 0)),
    talkMarked(Name::Kyouka, Mark::SweatRight, kyoukaR(0, 2, 1, 2)),
    talk(Name::Keep, kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 1)),
    talk(Name::Kio, kioL(0, 1, 0, 0)),
    talk(Name::Kyouka),
    talk(Name::Kio),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 0)),
    talk(Name::Keep, kyoukaR(0, 1, 2, 1)),
    talk(Name::Kio, kioL(0, 1, 2, 0)),
    talk(Name::Kyouka, kyoukaR(0, 2, 2, 2)),
    closeStep(),
};

// A mark's side follows the portrait it belongs to: Kio stands on the left and gets AngerLeft,
// where Kyouka on the right would need AngerRight.
const ScriptStep kScene3[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 1)),
    talk(Name::Kio, kioL(0, 0, 0, 3)),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 1)),
    talk(Name::Kio),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 4)),
    talkMarked(Name::Kio, Mark::AngerLeft, kioL(0, 0, 0, 1)),
    talk(Name::Kyouka, kyoukaR(0, 2, 0, 2)),
    talk(Name::Keep, kioL(0, 0, 0, 0), kyoukaR(0, 1, 2, 1)),
    talk(Name::Keep, kyoukaR(0, 1, 2, 0)),
    closeStep(),
};

// A pose need not belong to the speaker. Twice here Kio's face changes while Kyouka is talking,
// once under her name and once under Name::Keep.
const ScriptStep kScene4[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 1)),
    talk(Name::Kio, kioL(0, 1, 0, 1)),
    talk(Name::Kyouka, kioL(0, 1, 0, 0)),
    talk(Name::Kio, kioL(0, 3, 2, 1)),
    talk(Name::Kyouka),
    talk(Name::Keep, kioL(1, 1, 1, 0)),
    talk(Name::Kio, kioL(0, 0, 2, 3)),
    talk(Name::Kyouka, kyoukaR(0, 2, 2, 2)),
    closeStep(),
};

const ScriptStep kScene5[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 1)),
    talk(Name::Kio),
    talk(Name::Kyouka, kyoukaR(0, 1, 1, 0)),
    talk(Name::Kio, kioL(0, 0, 2, 0)),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 0)),
    talk(Name::Kio, kioL(0, 0, 2, 3)),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 2)),
    talk(Name::Kio, kioL(0, 1, 2, 3)),
    closeStep(),
};

const ScriptStep kScene6[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 0)),
    talk(Name::Kio, kioL(0, 2, 0, 2)),
    talkMarked(Name::Kyouka, Mark::AngerRight, kyoukaR(0, 2, 0, 4)),
    talkMarked(Name::Kio, Mark::SweatLeft, kioL(0, 0, 0, 0)),
    closeStep(),
};

const ScriptStep kScene7[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 1)),
    talk(Name::Keep, kyoukaR(0, 1, 0, 1)),
    talk(Name::Kio, kioL(0, 1, 0, 1)),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 2)),
    talk(Name::Kio, kioL(0, 1, 1, 2)),
    talk(Name::Kyouka, kyoukaR(0, 1, 1, 2)),
    talk(Name::Kio, kioL(1, 2, 1, 2)),
    talk(Name::Kyouka, kyoukaR(0, 2, 2, 2)),
    closeStep(),
};

// Scene 8: Kyouka stands alone first; Kio comes in after her third line.
void kyoukaComesIn(StoryPlayer& p) {
  // The offset is the distance from the portrait's resting place, and 25 moves of 20 cover 500.
  // Setting 0 at the end makes her stop exactly in place, whatever the moves added up to.
  p.rightSlideX -= 20;
  if (p.timedStep(25)) p.rightSlideX = 0;
}

// The window's lines are not drawn while she slides in.
void kioSlidesInHidingText(StoryPlayer& p) {
  p.leftSlideX += 20;
  if (p.timedStep(25)) p.leftSlideX = 0;
}

// The two entrances are separate steps here instead of one bothIn. Kio's portrait is already
// chosen in the window-in but stays out of sight until kioSlidesInHidingText moves the left slot,
// so that step has to come before his first line.
const ScriptStep kScene8[] = {
    windowIn(kioL(0, 1, 0, 0), kyoukaR(0, 1, 1, 0)),
    own(kyoukaComesIn),
    pause(15),
    talk(Name::Kyouka),
    talk(Name::Keep, kyoukaR(0, 1, 1, 1)),
    talk(Name::Keep, kyoukaR(0, 1, 1, 0)),
    own(kioSlidesInHidingText),
    pause(15),
    talk(Name::Kio, kioL(0, 1, 0, 3)),
    talk(Name::Kyouka, kyoukaR(0, 3, 2, 4)),
    talk(Name::Kio, kioL(0, 1, 0, 0)),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 0)),
    talk(Name::Kio, kioL(0, 1, 0, 3)),
    talk(Name::Kyouka, kyoukaR(0, 2, 0, 2)),
    talk(Name::Kio),
    talkMarked(Name::Kyouka, Mark::AngerRight, kyoukaR(0, 1, 0, 4)),
    talkMarked(Name::Kio, Mark::AngerLeft, kioL(0, 1, 0, 1)),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 0)),
    talk(Name::Kio, kioL(0, 1, 0, 0)),
    closeStep(),
};

// Scene 1 follows the opening, which has loaded the pictures; scene 8 plays without music.
const SceneScript kScripts[8] = {
    sceneScript(kScene1, ConversationMusic::On, StoryPictures::Loaded),
    sceneScript(kScene2, ConversationMusic::On, StoryPictures::LoadMissing),
    sceneScript(kScene3, ConversationMusic::On, StoryPictures::LoadMissing),
    sceneScript(kScene4, ConversationMusic::On, StoryPictures::LoadMissing),
    sceneScript(kScene5, ConversationMusic::On, StoryPictures::LoadMissing),
    sceneScript(kScene6, ConversationMusic::On, StoryPictures::LoadMissing),
    sceneScript(kScene7, ConversationMusic::On, StoryPictures::LoadMissing),
    sceneScript(kScene8, ConversationMusic::Off, StoryPictures::LoadMissing),
};

}  // namespace

const SceneScript* scriptBeforeStage(int scene) {
  // Scene 1 is entry 0 and scene 8 entry 7. Scene 0 has no table, since openingStep runs it.
  return scene >= 1 && scene <= 8 ? &kScripts[scene - 1] : nullptr;
}
