#include "story/StoryPlayer.h"

#include <cstring>

#include "assets/Fonts.h"
#include "platform/Platform.h"
#include "story/EnglishLines.h"

namespace {

bool spaceHeld() { return IsKeyDown(KEY_SPACE) != 0; }

}  // namespace

bool StoryPlayer::runFrame() {
  mouseButtons = ReadMouseButtons();
  drawBackdrop();
  drawPortraits();
  drawEndingFade();
  BlitImage(20, static_cast<int>(windowY) + 405, windowImage, 1);
  sceneStep(scene, step);
  waitFrames += 1;
  stepFrames += 1;
  prevLeft = (mouseButtons & 1) != 0;
  return running;
}

void StoryPlayer::drawBackdrop() {
  if (scene == 0 || (scene == 18 && step > 32)) BlitImage(0, 0, blackImage, 1);
}

namespace {

void drawSlot(const int* layers, int x, int y, bool mirrored) {
  for (int i = 0; i < 5; ++i) {
    if (mirrored) BlitImageMirrored(x, y, layers[i], 1);
    else BlitImage(x, y, layers[i], 1);
  }
}

}  // namespace

void StoryPlayer::drawPortraits() {
  drawSlot(leftLayers, static_cast<int>(leftX) + static_cast<int>(leftSlideX),
           static_cast<int>(leftY) + static_cast<int>(leftSlideY), leftMirrored);
  drawSlot(rightLayers, static_cast<int>(rightX) + static_cast<int>(rightSlideX),
           static_cast<int>(rightY) + static_cast<int>(rightSlideY), rightMirrored);
  if (centreVisible) {
    drawSlot(centreLayers, static_cast<int>(centreX), static_cast<int>(centreY), centreMirrored);
  }
}

// The portraits sink into black over 128 frames while the window and its text stay on top.
void StoryPlayer::drawEndingFade() {
  if (scene != 18 || step != 32 || stepFrames < 172) return;
  if (stepFrames < 300) {
    SetBlend(1, 2 * stepFrames - 344);
    BlitImage(0, 0, blackImage, 1);
    SetBlend(0, 100);
  } else {
    BlitImage(0, 0, blackImage, 1);
  }
}

bool StoryPlayer::timedStep(int frames) {
  if (stepFrames == frames || hurried()) {
    step += 1;
    waitFrames = -1;
    stepFrames = -1;
    return true;
  }
  return false;
}

void StoryPlayer::clearWindow() {
  backlog.endEntry();
  std::memset(textLines, 0, sizeof textLines);
  line = 0;
  column = 0;
}

void StoryPlayer::advanceText() {
  // Text a click or Space typed past an 'S' into this step belongs to the speaker its first frame has named.
  if (stepFrames >= 0) backlog.settle(speakerName);
  const bool leftPressed = (mouseButtons & 1) && !prevLeft;
  if (waiting) {
    const int pause = reading ? reading->autoPause : kPauseNormal;
    if (spaceHeld() || skippingAt(waitSlot) || (waitFrames >= 10 && leftPressed) ||
        autoAdvance.waitOver(waitFrames, pause)) {
      waiting = false;
      autoAdvance.typed = 0;
      waitFrames = 10;
      if (shownPending) {
        lineShown(shownPending - 1);
        shownPending = 0;
      }
      if (clearPending) {
        clearPending = false;
        clearWindow();
        if (endPending) {
          step += 1;
          stepFrames = -1;
          waitFrames = -1;
          endPending = false;
        }
      }
    }
  } else if (leftPressed) {
    // Everything up to the next wait at once; a store typed to its end stops the run as well.
    while (!waiting && messageIndex < kMessageSlots && !quitRequested) feedCharacter();
  } else if (skipping()) {
    // Read text up to its wait in one frame, each step in a frame of its own (so each sets its speaker first),
    // stopping where an unread line begins.
    const int from = step;
    while (!waiting && step == from && messageIndex < kMessageSlots && !quitRequested && skipping()) feedCharacter();
  } else {
    typeAtSpeed();
  }
  drawText();
}

// Normal is one unit a frame; Space held makes it three, as fast always is.
void StoryPlayer::typeAtSpeed() {
  const int speed = reading ? reading->textSpeed : kTextNormal;
  if (speed == kTextInstant) {
    const int from = step;
    while (!waiting && step == from && messageIndex < kMessageSlots && !quitRequested) feedCharacter();
    return;
  }
  if (speed == kTextSlow && !spaceHeld() && (typeFrames++ & 1)) return;
  const bool three = speed == kTextFast || spaceHeld();
  feedCharacter();
  if (three && !waiting) feedCharacter();
  if (three && !waiting) feedCharacter();
}

// Holds the frame until every key and button is up, so the click or key that reached a wait cannot also end it.
// A closing window or held Escape breaks the wait and asks the program to stop.
void StoryPlayer::releaseWait() {
  for (;;) {
    if (PumpMessages() != 0 || IsKeyDown(KEY_ESCAPE) != 0) {
      quitRequested = true;
      return;
    }
    if (AnyInputDown(7) == 0) return;
    if (releasePoll) releasePoll(releasePollContext);
    SleepMilliseconds(1);
  }
}

void StoryPlayer::feedCharacter() {
  if (language == Language::English) {
    feedLetter();
    return;
  }
  if (messageIndex < 0 || messageIndex >= kMessageSlots) return;
  const char* text = messages[messageIndex];
  const unsigned char unit = static_cast<unsigned char>(text[cursor]);
  switch (unit) {
    case 0:
      break;  // an empty slot: nothing to type, go on with the next
    case '@':
    case 'B':
    case 'C':
    case 'E':
    case 'S':
      takeCode(unit);
      cursor += 1;
      break;
    default:
      if (text[cursor + 1] == 0) {
        // A lead byte without its second half: drop it rather than read past the line's end.
        cursor += 1;
        break;
      }
      noteTyped(text + cursor, 2);
      textLines[line][2 * column] = text[cursor];
      textLines[line][2 * column + 1] = text[cursor + 1];
      cursor += 2;
      column += 1;
      if (column >= kLineChars) newLine();
      break;
  }
  if (text[cursor] == 0) {
    slotTyped(messageIndex);
    messageIndex += 1;
    cursor = 0;
  }
}

// The five codes, the same in both editions; the caller moves the cursor past the code.
void StoryPlayer::takeCode(unsigned char code) {
  switch (code) {
    case '@':
      newLine();
      break;
    case 'B':
      if (!spaceHeld() && !ctrlHeld()) releaseWait();
      waiting = true;
      waitSlot = messageIndex;
      waitFrames = -1;
      break;
    case 'C':
      if (!spaceHeld() && !ctrlHeld()) releaseWait();
      waiting = true;
      waitSlot = messageIndex;
      clearPending = true;
      waitFrames = -1;
      break;
    case 'E':
      if (!spaceHeld() && !ctrlHeld()) releaseWait();
      waiting = true;
      waitSlot = messageIndex;
      clearPending = true;
      waitFrames = -1;
      endPending = true;
      break;
    case 'S':
      step += 1;
      stepFrames = -1;
      waitFrames = -1;
      break;
    default:
      break;
  }
}

// The backlog and auto-advance hear of every character the window gets, in both editions.
void StoryPlayer::noteTyped(const char* bytes, int length) {
  backlog.addCharacter(bytes, length, speakerName, scene, stepFrames >= 0);
  autoAdvance.typed += 1;
}

void StoryPlayer::newLine() {
  backlog.addBreak(stepFrames >= 0);
  line += 1;
  column = 0;
  if (line >= 3) {
    std::memcpy(textLines[0], textLines[1], 2 * kLineChars);
    std::memcpy(textLines[1], textLines[2], 2 * kLineChars);
    std::memset(textLines[2], 0, 2 * kLineChars);
    line = 2;
  }
}

void StoryPlayer::drawText() {
  DrawTextAt(40, 415, speakerName ? speakerName : "", MakeColor(220, 200, 255), 0);
  for (int i = 0; i < 3; ++i) DrawTextAt(50, 470 + 33 * i, textLines[i], textColour, 0);
  if (waiting && waitFrames % 30 < 15) {
    const int icon = endPending ? waitIconE : clearPending ? waitIconC : waitIconB;
    const char* current = textLines[line];
    const int width = MeasureText(current, static_cast<int>(std::strlen(current)));
    BlitImage(width + 55, 480 + 33 * line, icon, 1);
  }
}

void useStoryFont(Language language) {
  const bool english = language == Language::English;
  SetTextSize(english ? kEnglishTextSize : 26);
  SetTextStyle(2);
  SetTextFace(english ? kEnglishFontFace : kStoryFontFace, -1);
}

void StoryPlayer::startScene(int n) {
  scene = n;
  useStoryFont(language);
  waitFrames = stepFrames = step = 0;
  messageIndex = cursor = column = line = 0;
  running = true;
  std::memset(textLines, 0, sizeof textLines);
  waiting = clearPending = endPending = false;
  shownPending = 0;
  autoAdvance.typed = 0;  // text the last scene typed after its last wait is not this scene's first line
  loadSceneLines(n);
}

void StoryPlayer::loadSceneLines(int n) {
  for (int i = 0; i < kMessageSlots; ++i) {
    setupText = storyLine(language, n, i);
    // Bytes after the NUL keep what an earlier scene left; nothing reads them.
    const size_t length = strnlen(setupText, kMessageBytes - 1);
    std::memcpy(messages[i], setupText, length);
    messages[i][length] = 0;
  }
}

void StoryPlayer::endScene() {
  running = false;
  windowY = 600;
  leftSlideX = -500;
  rightSlideX = 500;
  StopSoundHandle(music[kMusicConversation]);
  SetTextSize(15);
  SetTextStyle(0);
  SetTextFace(kGameFontFace, -1);
}

void StoryPlayer::resetStory() {
  column = line = messageIndex = cursor = 0;
  waiting = endPending = clearPending = false;
  waitFrames = stepFrames = 0;
  std::memset(textLines, 0, sizeof textLines);
  std::memset(messages, 0, sizeof messages);
  backlog.clear();  // what the game before said is not this game's
  textColour = MakeColor(255, 255, 255);
  startScene(0);
  showKioLeft(0, 1, 2, 0);
  showKioRight(0, 1, 2, 0);
  windowY = 600;
  leftSlideX = -500;
  leftSlideY = 0;
  rightSlideX = 500;
  rightSlideY = 0;
  centreVisible = false;
  step = 0;
  running = true;
}
