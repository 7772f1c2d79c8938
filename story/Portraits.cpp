// Portraits: five layers drawn at one place (body, effect, brows, eyes, mouth), and the story's pictures.
#include "platform/Platform.h"
#include "story/StoryPlayer.h"

// Fills five image handles in drawing order, so `layers` must have room for five. The parameters
// come as effect, eyes, brows, mouth, while brows are stored before eyes. A code without its own
// branch takes the last choice: (0, 1, 2, 0) gives no effect, front eyes, normal brows and a
// closed mouth.
void StoryPlayer::kioLayers(int* layers, int effect, int eyes, int brows, int mouth) const {
  const int* k = kioImages;
  layers[0] = k[kKioBody];
  // The blank image keeps the slot filled, so a blush from the previous pose does not stay behind.
  layers[1] = effect == 1 ? k[kKioBlush] : blankImage;
  layers[2] = brows == 0 ? k[kKioBrowsRaised] : brows == 1 ? k[kKioBrowsLowered] : k[kKioBrowsNormal];
  layers[3] = eyes == 1 ? k[kKioEyesFront] : eyes == 2 ? k[kKioEyesSmiling]
            : eyes == 3 ? k[kKioEyesSurprised] : k[kKioEyesAside];
  layers[4] = mouth == 1 ? k[kKioMouthOpen] : mouth == 2 ? k[kKioMouthLaughing]
            : mouth == 3 ? k[kKioMouthMurmuring] : k[kKioMouthClosed];
}

// The codes match Kio's except for the mouth: 4 is shouting here and 3 falls through to closed,
// while for Kio 3 is murmuring and 4 is closed. So (0, 3, 2, 4) gives surprised eyes, normal brows
// and a shouting mouth.
void StoryPlayer::kyoukaLayers(int* layers, int effect, int eyes, int brows, int mouth) const {
  const int* k = kyoukaImages;
  layers[0] = k[kKyoukaBody];
  layers[1] = effect == 1 ? k[kKyoukaBlush] : blankImage;
  layers[2] = brows == 0 ? k[kKyoukaBrowsRaised] : brows == 1 ? k[kKyoukaBrowsLowered] : k[kKyoukaBrowsNormal];
  layers[3] = eyes == 1 ? k[kKyoukaEyesFront] : eyes == 2 ? k[kKyoukaEyesSmiling]
            : eyes == 3 ? k[kKyoukaEyesSurprised] : k[kKyoukaEyesAside];
  layers[4] = mouth == 1 ? k[kKyoukaMouthOpen] : mouth == 2 ? k[kKyoukaMouthLaughing]
            : mouth == 4 ? k[kKyoukaMouthShouting] : k[kKyoukaMouthClosed];
}

// The King's codes differ from the other two: eyes 1 is angry instead of front, effect 2 is anger,
// and mouth codes 1 and 2 both end up closed. His usual (0, 1, 2, 0) therefore shows angry eyes
// under normal brows.
void StoryPlayer::ouLayers(int* layers, int effect, int eyes, int brows, int mouth) const {
  const int* k = ouImages;
  layers[0] = k[kOuBody];
  layers[1] = effect == 1 ? k[kOuSweat] : effect == 2 ? k[kOuAnger] : blankImage;
  layers[2] = brows == 0 ? k[kOuBrowsRaised] : brows == 1 ? k[kOuBrowsLowered] : k[kOuBrowsNormal];
  layers[3] = eyes == 1 ? k[kOuEyesAngry] : eyes == 2 ? k[kOuEyesSmiling] : k[kOuEyesNormal];
  layers[4] = mouth == 3 ? k[kOuMouthMurmuring] : mouth == 4 ? k[kOuMouthShouting] : k[kOuMouthClosed];
}

// The whole picture takes the body's slot. The other four are overwritten too, or the features of
// a face shown there earlier would be drawn over it.
void StoryPlayer::singleLayers(int* layers, int picture) const {
  layers[0] = picture;
  for (int i = 1; i < 5; ++i) layers[i] = blankImage;
}

// The left slot is shared by several characters, so position and mirroring are set again with each
// pose. The slide offset is not touched, which lets a pose change while the slot is away from its
// resting place.
void StoryPlayer::showKioLeft(int effect, int eyes, int brows, int mouth) {
  kioLayers(leftLayers, effect, eyes, brows, mouth);
  leftX = -235;
  leftY = -50;
  leftMirrored = true;
}

void StoryPlayer::showKioRight(int effect, int eyes, int brows, int mouth) {
  kioLayers(rightLayers, effect, eyes, brows, mouth);
  rightX = 450;
  rightY = -50;
  rightMirrored = false;
}

// Sets the layers only. Position, mirroring and visibility of the centre slot remain the caller's
// job.
void StoryPlayer::showKioCentre(int effect, int eyes, int brows, int mouth) {
  kioLayers(centreLayers, effect, eyes, brows, mouth);
}

// Her mirroring is the reverse of Kio's: mirrored on the right, unmirrored on the left.
void StoryPlayer::showKyoukaRight(int effect, int eyes, int brows, int mouth) {
  kyoukaLayers(rightLayers, effect, eyes, brows, mouth);
  rightX = 365;
  rightY = -50;
  rightMirrored = true;
}

void StoryPlayer::showKyoukaLeft(int effect, int eyes, int brows, int mouth) {
  kyoukaLayers(leftLayers, effect, eyes, brows, mouth);
  leftX = -100;
  leftY = -50;
  leftMirrored = false;
}

void StoryPlayer::showOuRight(int effect, int eyes, int brows, int mouth) {
  ouLayers(rightLayers, effect, eyes, brows, mouth);
  rightX = 265;
  rightY = -50;
  rightMirrored = false;
}

void StoryPlayer::showOuLeft(int effect, int eyes, int brows, int mouth) {
  ouLayers(leftLayers, effect, eyes, brows, mouth);
  leftX = -150;
  leftY = -50;
  leftMirrored = true;
}

void StoryPlayer::showTetoRight() {
  singleLayers(rightLayers, tetoImage);
  rightX = 450;
  rightY = 50;
  rightMirrored = false;
}

void StoryPlayer::showTetoCentre() { singleLayers(centreLayers, tetoImage); }

void StoryPlayer::showSikenhaniLeft() {
  singleLayers(leftLayers, sikenhaniImage);
  leftX = -135;
  leftY = -100;
  leftMirrored = true;
}

void StoryPlayer::showSikenhaniCentre() { singleLayers(centreLayers, sikenhaniImage); }

namespace {

// The story's pictures in loading order; entry 1 is the blank image and entry 3 is the pair of overlay marks.
const char* const kPortraitFiles[40] = {
    "ouji_defo.png", "Kio_hou_tere.png", "Kio_mayu_agari.png", "Kio_mayu_sagari.png", "Kio_mayu_tuujou.png",
    "Kio_me_hidari.png", "Kio_me_mae.png", "Kio_me_odoroki.png", "Kio_me_warai.png", "Kio_kuti_toji.png",
    "Kio_kuti_tubuyaki.png", "Kio_kuti_hiraki.png", "Kio_kuti_warai.png",
    "kyouka_defo.png", "Kyouka_hou_tere.png", "Kyouka_mayu_agari.png", "Kyouka_mayu_sagari.png",
    "Kyouka_mayu_tuujou.png", "Kyouka_me_hidari.png", "Kyouka_me_mae.png", "Kyouka_me_odoroki.png",
    "Kyouka_me_warai.png", "Kyouka_kuti_toji.png", "Kyouka_kuti_donari.png", "Kyouka_kuti_hiraki.png",
    "Kyouka_kuti_warai.png",
    "ou_defo.png", "Ou_ase.png", "Ou_ikari.png", "Ou_mayu_agari.png", "Ou_mayu_sagari.png", "Ou_mayu_tuujou.png",
    "Ou_me_tuujou.png", "Ou_me_ikari.png", "Ou_me_warai.png", "Ou_kuti_toji.png", "Ou_kuti_donari.png",
    "Ou_kuti_tubuyaki.png",
    "sikenhanikokomade.png", "teto.png",
};

// Where each portrait file goes, in the order above (the image arrays keep their own order of features).
int* portraitField(StoryPlayer& p, int entry) {
  // Maps file order to feature index. Entry 11, "Kio_kuti_hiraki.png", goes to kKioMouthOpen. A
  // change to the file list needs the same change here.
  static const int kio[13] = {kKioBody, kKioBlush, kKioBrowsRaised, kKioBrowsLowered, kKioBrowsNormal,
                              kKioEyesAside, kKioEyesFront, kKioEyesSurprised, kKioEyesSmiling,
                              kKioMouthClosed, kKioMouthMurmuring, kKioMouthOpen, kKioMouthLaughing};
  // Entry 23, "Kyouka_kuti_donari.png", becomes 23 - 13 = 10, which is kKyoukaMouthShouting.
  static const int kyouka[13] = {kKyoukaBody, kKyoukaBlush, kKyoukaBrowsRaised, kKyoukaBrowsLowered,
                                 kKyoukaBrowsNormal, kKyoukaEyesAside, kKyoukaEyesFront, kKyoukaEyesSurprised,
                                 kKyoukaEyesSmiling, kKyoukaMouthClosed, kKyoukaMouthShouting, kKyoukaMouthOpen,
                                 kKyoukaMouthLaughing};
  if (entry < 13) return &p.kioImages[kio[entry]];
  if (entry < 26) return &p.kyoukaImages[kyouka[entry - 13]];
  // The King has no table: his twelve files, entries 26 to 37, must stand in the same order as his
  // feature indices.
  if (entry < 38) return &p.ouImages[entry - 26];
  return entry == 38 ? &p.sikenhaniImage : &p.tetoImage;
}

}  // namespace

// Loads one step of the picture set, so a caller can spread the work over several calls. True
// means that the set was still open when called, not that a file was found; the call that closes
// the set returns true as well.
bool StoryPlayer::loadStoryImage(int index) {
  if (imagesLoaded) return false;
  switch (index) {
    case 0: windowImage = LoadImageFile("date/event/window.png", 0); break;
    case 1: blankImage = CreateBlankImage(2, 2, 0); break;
    case 2: blackImage = LoadImageFile("date/kuro.png", 0); break;
    // Two files share this step, which is why the portraits start at index 7.
    case 3:
      sweatImage = LoadImageFile("date/tatie/ase.png", 0);
      angerImage = LoadImageFile("date/tatie/ikari.png", 0);
      break;
    case 4: waitIconB = LoadImageFile("date/event/c_osi.png", 0); break;
    case 5: waitIconC = LoadImageFile("date/event/c_mekuri.png", 0); break;
    case 6: waitIconE = LoadImageFile("date/event/c_end.png", 0); break;
    default:
      // The set is complete only when the index one past the last picture is asked for. The
      // portrait list has 40 names for indices 7 to 46, so kStoryImageCount must not exceed 47.
      if (index >= kStoryImageCount) {
        imagesLoaded = true;
      } else if (index >= 7) {
        char path[64] = "date/tatie/";
        const char* file = kPortraitFiles[index - 7];
        // The folder prefix is 11 characters long, so the name is appended there; change both
        // together. Stopping at 63 keeps the last byte for the terminator.
        int n = 11;
        for (int i = 0; file[i] && n < 63; ++i) path[n++] = file[i];
        path[n] = 0;
        *portraitField(*this, index - 7) = LoadImageFile(path, 0);
      }
      break;
  }
  return true;
}

// Runs until loadStoryImage meets the end of the set and raises the flag. Anything before `from`
// must already be loaded, because the flag then stands for the whole set.
void StoryPlayer::loadMissingImages(int from) {
  for (int i = from; !imagesLoaded; ++i) loadStoryImage(i);
}
