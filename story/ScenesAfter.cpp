// The scenes after the stages rely on an earlier scene of the run for the pictures.
#include "story/ScenesAfter.h"

#include "platform/Platform.h"
#include "story/SceneScript.h"

namespace {

// The companions who join come in through the centre slot from outside the screen on the right. It starts
// unmirrored here, whatever an earlier ending left in it.
void sikenhaniWaitsRight(StoryPlayer& p) {
  // Runs as the extra set-up at the end of the window-in. showSikenhaniCentre fills only the
  // layers, so the place must be given here. The start follows from the walk: 950 - 30 * 20 = 350,
  // the resting x used in sikenhaniComesIn.
  p.centreVisible = true;
  p.centreMirrored = false;
  p.showSikenhaniCentre();
  p.centreX = 950;
  p.centreY = -100;
}

void tetoWaitsRight(StoryPlayer& p) {
  p.centreVisible = true;
  p.centreMirrored = false;
  p.showTetoCentre();
  // 1000 - 30 * 20 = 400, where tetoComesIn puts her to rest.
  p.centreX = 1000;
  p.centreY = 50;
}

// The King steps aside while the newcomer walks to the middle.
void newcomerComesIn(StoryPlayer& p, double restX) {
  // In 30 frames the newcomer covers 600 to the left and the King 150 to the right. The values set
  // at the end equal these sums, so nothing jumps; a new speed or frame count needs new starting
  // and resting values.
  p.centreX -= 20;
  p.rightSlideX += 5;
  if (p.timedStep(30)) {
    p.centreX = restX;
    p.rightSlideX = 150;
    // Only the brows change, from the raised ones of his last line back to normal.
    p.showOuRight(0, 1, 2, 0);
  }
}

void sikenhaniComesIn(StoryPlayer& p) { newcomerComesIn(p, 350); }
void tetoComesIn(StoryPlayer& p) { newcomerComesIn(p, 400); }

// Once Kio has moved 500 to the left, the left slot is handed to Kyouka. The swap waits for the
// last frame so that he does not turn into her while still sliding.
void kioLeaves(StoryPlayer& p) {
  p.leftSlideX -= 20;
  if (p.timedStep(25)) {
    p.leftSlideX = -500;
    p.showKyoukaLeft(0, 1, 2, 2);
  }
}

// Undoes the 500 of kioLeaves, so it has to come straight after that step.
void kyoukaComesInLeft(StoryPlayer& p) {
  p.leftSlideX += 20;
  if (p.timedStep(25)) p.leftSlideX = 0;
}

// closeFrame moves only the window and the two side slots, so the centre is moved along here, 50 *
// 20 = 1000. Hiding it at the end keeps the companion out of later scenes.
void closeWithCentre(StoryPlayer& p) {
  closeFrame(p);
  p.centreX += 20;
  if (p.timedStep(50)) p.centreVisible = false;
}

void kyoukaLeaves(StoryPlayer& p) {
  p.rightSlideX += 20;
  // Parks the right slot at 1000, twice the distance just covered and as far as a full close of 50
  // frames would take it.
  if (p.timedStep(25)) p.rightSlideX = 1000;
}

// Only Kio is left to go.
void closeLeftOnly(StoryPlayer& p) {
  // Repeats closeFrame without its right-hand part, since that slot was already sent away by
  // kyoukaLeaves.
  p.windowY += 12;
  p.leftSlideX -= 20;
  p.timedStep(50);
}

// Pose numbers are effect, eyes, brows, mouth: kioL(1, 2, 2, 2) is a blush, smiling eyes, normal
// brows and a laughing mouth. The last talk step uses Keep, so Kyouka stays the speaker while both
// faces change.
const ScriptStep kScene11[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 2)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka, kyoukaR(0, 2, 2, 2)),
    talk(Name::Kio, kioL(1, 2, 2, 2)),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 0)),
    talk(Name::Kio, kioL(0, 0, 1, 0)),
    talkMarked(Name::Kyouka, Mark::SweatRight, kyoukaR(0, 1, 1, 2)),
    talk(Name::Keep, kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 2)),
    closeStep(),
};

// From kioLeaves on, the left slot belongs to Kyouka, so later poses there must be kyoukaL; a kioL
// would bring him back. Her first line has no pose because kioLeaves has already set it.
// Sikenhani's lines have none either, as the centre picture does not change.
const ScriptStep kScene12[] = {
    windowIn(kioL(0, 1, 2, 0), ouR(0, 1, 2, 0), sikenhaniWaitsRight),
    bothIn(),
    pause(15),
    talk(Name::Ou, ouR(0, 2, 2, 3)),
    talk(Name::Kio, kioL(0, 1, 2, 3)),
    talk(Name::Ou, ouR(0, 1, 0, 0)),
    talk(Name::Kio, kioL(0, 1, 1, 3)),
    own(sikenhaniComesIn),
    pause(15),
    talk(Name::Sikenhani),
    talk(Name::Kio, kioL(0, 3, 2, 1)),
    talk(Name::Ou, ouR(0, 1, 2, 3)),
    own(kioLeaves),
    own(kyoukaComesInLeft),
    pause(15),
    talk(Name::Kyouka),
    talk(Name::Ou, ouR(0, 1, 0, 0)),
    talk(Name::Sikenhani),
    talk(Name::Kyouka, kyoukaL(0, 3, 2, 4)),
    talk(Name::Ou, ouR(0, 1, 2, 3)),
    talk(Name::Narration),
    own(closeWithCentre),
};

// The sweat marks are SweatRight because Kyouka stands in the right slot; a mark is placed by
// side, not by character.
const ScriptStep kScene13[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 2)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka, kyoukaR(0, 2, 2, 2)),
    talk(Name::Kio, kioL(1, 0, 0, 0)),
    talkMarked(Name::Kyouka, Mark::SweatRight, kyoukaR(0, 2, 1, 2)),
    talk(Name::Kio, kioL(1, 1, 0, 1)),
    talk(Name::Kyouka, kyoukaR(0, 3, 2, 0)),
    talk(Name::Kio, kioL(1, 2, 2, 2)),
    talkMarked(Name::Kyouka, Mark::SweatRight, kyoukaR(0, 2, 1, 2)),
    closeStep(),
};

// Teto's first line follows her entrance without a pause.
const ScriptStep kScene14[] = {
    windowIn(kioL(0, 1, 2, 0), ouR(0, 1, 2, 0), tetoWaitsRight),
    bothIn(),
    pause(15),
    talk(Name::Ou, ouR(0, 2, 2, 3)),
    talk(Name::Kio, kioL(0, 1, 2, 3)),
    talk(Name::Ou, ouR(0, 1, 0, 0)),
    own(tetoComesIn),
    talk(Name::Teto),
    talk(Name::Kio, kioL(0, 0, 1, 3)),
    talk(Name::Teto),
    talk(Name::Kio, kioL(0, 1, 1, 0)),
    talk(Name::Teto),
    talk(Name::Kio, kioL(0, 1, 1, 3)),
    talk(Name::Teto),
    talk(Name::Kio, kioL(0, 1, 1, 0)),
    talk(Name::Teto),
    talkMarked(Name::Kio, Mark::SweatLeft, kioL(0, 3, 2, 1)),
    talkMarked(Name::Narration, Mark::SweatLeft, {}, {}, MarkFrom::FirstFrame),
    own(closeWithCentre),
};

// The two single-picture companions keep their pictures throughout; only the name box changes.
const ScriptStep kScene15[] = {
    windowIn(sikenhaniL(), tetoR()),
    bothIn(),
    pause(15),
    talk(Name::Teto),
    talk(Name::Sikenhani),
    talk(Name::Teto),
    talk(Name::Sikenhani),
    talk(Name::Teto),
    closeStep(),
};

// A mark is drawn apart from the portrait's layers, so it can go with an effect: kyoukaR(1, 2, 1,
// 2) blushes under a sweat mark.
const ScriptStep kScene16[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 2)),
    talk(Name::Keep, kyoukaR(0, 2, 2, 2)),
    talk(Name::Kio, kioL(1, 0, 2, 3)),
    talk(Name::Kyouka, kyoukaR(0, 1, 0, 0)),
    talk(Name::Keep, kyoukaR(0, 1, 0, 1)),
    talk(Name::Kio, kioL(0, 1, 2, 3)),
    talkMarked(Name::Kyouka, Mark::SweatRight, kyoukaR(1, 2, 1, 2)),
    talk(Name::Kio, kioL(0, 0, 1, 3)),
    talkMarked(Name::Kyouka, Mark::AngerRight, kyoukaR(0, 1, 0, 0)),
    talk(Name::Kio, kioL(1, 2, 1, 2)),
    closeStep(),
};

// After kyoukaLeaves only the left slot is posed and marked. Kio's first line alone has no pose
// and keeps kioL(0, 1, 1, 0) from his last answer.
const ScriptStep kScene17[] = {
    windowIn(kioL(0, 1, 2, 0), kyoukaR(0, 1, 2, 0)),
    bothIn(),
    pause(15),
    talk(Name::Kio, kioL(1, 1, 0, 3)),
    talk(Name::Kyouka, kyoukaR(0, 0, 2, 1)),
    talk(Name::Kio, kioL(1, 1, 1, 1)),
    talk(Name::Kyouka, kyoukaR(0, 2, 1, 2)),
    talk(Name::Kio, kioL(0, 3, 0, 3)),
    talk(Name::Kyouka, kyoukaR(0, 1, 2, 2)),
    talk(Name::Keep, kyoukaR(0, 2, 2, 2)),
    talk(Name::Kio, kioL(0, 1, 1, 3)),
    talk(Name::Kyouka, kyoukaR(0, 1, 1, 2)),
    talk(Name::Kio, kioL(0, 1, 1, 0)),
    talk(Name::Kyouka, kyoukaR(0, 0, 1, 2)),
    own(kyoukaLeaves),
    pause(15),
    talk(Name::Kio),
    talk(Name::Keep, kioL(0, 0, 1, 0)),
    talk(Name::Keep, kioL(0, 1, 1, 0)),
    talkMarked(Name::Keep, Mark::AngerLeft, kioL(0, 1, 0, 1)),
    own(closeLeftOnly),
};

// Ordered by scene number from 11 on, because scriptAfterStage indexes it by position.
const SceneScript kScripts[7] = {
    sceneScript(kScene11, ConversationMusic::On, StoryPictures::Loaded),
    sceneScript(kScene12, ConversationMusic::On, StoryPictures::Loaded),
    sceneScript(kScene13, ConversationMusic::On, StoryPictures::Loaded),
    sceneScript(kScene14, ConversationMusic::On, StoryPictures::Loaded),
    sceneScript(kScene15, ConversationMusic::On, StoryPictures::Loaded),
    sceneScript(kScene16, ConversationMusic::On, StoryPictures::Loaded),
    sceneScript(kScene17, ConversationMusic::On, StoryPictures::Loaded),
};

}  // namespace

// Scene 14 gives entry 3. The null result for other numbers is what lets sceneStep end such a
// scene.
const SceneScript* scriptAfterStage(int scene) {
  return scene >= 11 && scene <= 17 ? &kScripts[scene - 11] : nullptr;
}
