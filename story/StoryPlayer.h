#pragma once
// The story player: a text window with a name box and three typed lines, up to three layered portraits that slide
// in and out, overlay marks, black backdrops, fades and scrolling crawls. The mode dispatch drives it one frame at
// a time; each scene is a script of steps (story/Scene*.cpp) with its lines (story/Lines*.cpp).
//
// The record is plain and zero-filled by its owner; it holds the 16 MiB message store, so it only ever lives inside
// the heap-allocated GameState (or another heap block), never on the stack.

#include "app/Language.h"
#include "assets/Sounds.h"
#include "story/AutoAdvance.h"
#include "story/Backlog.h"
#include "story/Reading.h"

// Indices into the portrait image tables.
enum KioImage {
  kKioBody, kKioBlush, kKioBrowsRaised, kKioBrowsLowered, kKioBrowsNormal,
  kKioEyesAside, kKioEyesFront, kKioEyesSurprised, kKioEyesSmiling,
  kKioMouthClosed, kKioMouthOpen, kKioMouthLaughing, kKioMouthMurmuring,
};
enum KyoukaImage {
  kKyoukaBody, kKyoukaBlush, kKyoukaBrowsRaised, kKyoukaBrowsLowered, kKyoukaBrowsNormal,
  kKyoukaEyesAside, kKyoukaEyesFront, kKyoukaEyesSurprised, kKyoukaEyesSmiling,
  kKyoukaMouthClosed, kKyoukaMouthOpen, kKyoukaMouthLaughing, kKyoukaMouthShouting,
};
enum OuImage {
  kOuBody, kOuSweat, kOuAnger, kOuBrowsRaised, kOuBrowsLowered, kOuBrowsNormal,
  kOuEyesNormal, kOuEyesAngry, kOuEyesSmiling, kOuMouthClosed, kOuMouthShouting, kOuMouthMurmuring,
};

constexpr int kMessageSlots = 256;
constexpr int kMessageBytes = 65536;
constexpr int kLineChars = 28;          // two-byte characters per line of the window
constexpr int kStoryImageCount = 47;    // entries of the story picture list

struct StoryPlayer {
  char textLines[3][57];   // 28 two-byte characters and a NUL that is never overwritten
  int messageIndex;        // slot being typed
  int cursor;              // byte position inside that slot
  bool waiting;            // stopped at a wait code
  bool clearPending;       // the wait clears the window when it ends
  bool endPending;         // the wait advances the step when it ends
  int waitFrames;          // frames since the wait began; -1 in its first frame
  int stepFrames;          // frames since the step began; -1 in the frame the step changed
  int column;              // characters already on the current line
  int line;                // line being written, 0..2
  char messages[kMessageSlots][kMessageBytes];  // the running scene's lines, Shift-JIS
  int textColour;
  const char* setupText;   // the line handed back for the slot being filled
  const char* speakerName; // name box text, Shift-JIS; "" shows an empty box
  int step;
  double windowY;          // 600 below the screen, 0 fully shown
  double leftX, leftY;
  double rightX, rightY;
  double leftSlideX, leftSlideY;
  double rightSlideX, rightSlideY;
  double centreX, centreY;
  int leftLayers[5], rightLayers[5], centreLayers[5];  // body, effect, brows, eyes, mouth
  bool leftMirrored, rightMirrored, centreMirrored;
  bool centreVisible;
  int scene;
  bool running;
  int blankImage;
  int mouseButtons;        // held this frame: bit 0 left, bit 1 right
  bool prevLeft;
  int windowImage;
  int kioImages[13];
  int kyoukaImages[13];
  int ouImages[12];
  int sikenhaniImage, tetoImage;
  int sweatImage, angerImage;
  int waitIconB, waitIconC, waitIconE;
  int blackImage;
  bool imagesLoaded;
  int scrollImage;         // the tall crawl picture, loaded only while it scrolls
  int music[kMusicTracks];  // the game's music handles, by their names in assets/Sounds.h
  int scrollPos;

  // Set when the window closed or Escape was held during a release wait: the program must stop after this frame.
  bool quitRequested;
  // Called on every poll of the release wait while something is still held. Tests and the scenario runner use it
  // to let their scripted input move on (the headless platform has no events of its own).
  void (*releasePoll)(void* context);
  void* releasePollContext;
  Language language;       // English lines type letter by letter with their own codes (story/LetterTypewriter.cpp)

  Backlog backlog;          // every line typed since this game began
  AutoAdvance autoAdvance;  // click waits that end by themselves
  // The reader's choices and what they have read, kept in the game's settings (the record points it there); with
  // none, the story plays as it always has and remembers nothing.
  StoryReading* reading;
  int typeFrames;           // frames typed at the slow speed, which types every other frame
  int waitSlot;             // the slot whose code began the wait in force
  int shownPending;         // slot + 1 typed to its end while a wait was in force: read once that wait ends; 0 none

  // Driven by the mode dispatch.
  bool runFrame();
  void resetStory();
  void startScene(int n);
  // Fills the message store with the scene's lines in the player's edition.
  void loadSceneLines(int scene);
  void endScene();
  void forgetImages() { imagesLoaded = false; }
  void setMusicHandle(int index, int handle) {
    if (index >= 0 && index < kMusicTracks) music[index] = handle;
  }
  void release() {}

  // Used by the scene scripts; the pictures are loaded in story/Portraits.cpp.
  bool timedStep(int frames);
  void advanceText();
  void drawText();
  bool loadStoryImage(int index);
  void loadMissingImages(int from = 0);
  void clearWindow();

  // Portraits (story/Portraits.cpp).
  void showKioLeft(int effect, int eyes, int brows, int mouth);
  void showKioRight(int effect, int eyes, int brows, int mouth);
  void showKioCentre(int effect, int eyes, int brows, int mouth);
  void showKyoukaRight(int effect, int eyes, int brows, int mouth);
  void showKyoukaLeft(int effect, int eyes, int brows, int mouth);
  void showOuRight(int effect, int eyes, int brows, int mouth);
  void showOuLeft(int effect, int eyes, int brows, int mouth);
  void showTetoRight();
  void showTetoCentre();
  void showSikenhaniLeft();
  void showSikenhaniCentre();

  // The typewriter, one unit at a time (the English letters in story/LetterTypewriter.cpp).
  void feedCharacter();
  void noteTyped(const char* bytes, int length);
  void feedLetter();
  void takeCode(unsigned char code);
  void newLine();

  // One frame of the given step of a scene, by the scene scripts (story/SceneScript.cpp).
  void sceneStep(int sceneNumber, int stepNumber);

  // Ctrl: held, and whether it runs the scene fast now (story/Skipping.cpp). Space or a skipping Ctrl hurries the
  // scene: waits and timed steps end at once and no release wait holds the frame.
  static bool ctrlHeld();
  bool skippingAt(int slot) const;
  bool skipping() const { return skippingAt(messageIndex); }
  bool hurried() const;
  bool lineRead(int index) const;
  void lineShown(int index);
  void slotTyped(int index);  // the typewriter went past the end of this slot
  void typeAtSpeed();
  // A crawl (the opening, the staff roll) that was seen to its end once runs to its end at once with Ctrl; reaching
  // its end marks it seen.
  bool crawlSkipped() const;
  void crawlEnded();

  // Parts of runFrame and the typewriter; the portraits' layers are picked in story/Portraits.cpp.
  void drawBackdrop();
  void drawPortraits();
  void drawEndingFade();
  void releaseWait();
  void kioLayers(int* layers, int effect, int eyes, int brows, int mouth) const;
  void kyoukaLayers(int* layers, int effect, int eyes, int brows, int mouth) const;
  void ouLayers(int* layers, int effect, int eyes, int brows, int mouth) const;
  void singleLayers(int* layers, int picture) const;
};

// The story's font of an edition, which a scene start puts in force (and which stays in force on the title).
void useStoryFont(Language language);
