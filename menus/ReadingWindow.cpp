#include "menus/ReadingWindow.h"

#include <cstring>

#include "app/GameState.h"
#include "assets/Catalogue.h"
#include "assets/Edition.h"
#include "assets/Fonts.h"
#include "assets/Layout.h"
#include "menus/LitChoices.h"
#include "menus/Settings.h"
#include "platform/Platform.h"
#include "story/StoryPlayer.h"

namespace {

using namespace layout;

void loadPictures(GameState& g) {
  if (g.readingImagesLoaded && g.readingImagesEdition == g.language) return;
  if (g.readingImagesLoaded) {
    FreeImage(g.readingWindowImage, 0);
    FreeImage(g.readingButtonImage, 0);
  }
  g.readingWindowImage = loadEditionImage(g.language, "date/option/reading.png");
  g.readingButtonImage = loadEditionImage(g.language, "date/option/reading_button.png");
  g.readingImagesLoaded = 1;
  g.readingImagesEdition = g.language;
}

bool clickIn(const GameState& g, const ScreenBox& b) {
  return g.leftClicked() && insideStrict(g.mouseX, g.mouseY, b.x, b.y, b.x + b.w, b.y + b.h);
}

// The chosen choice lit, as the options window shows its choices (without the options window's bar, which is
// wider than the narrowest plates here).
void lightChoice(GameState& g, int row, int choice) {
  const ScreenBox b = readingChoiceBox(row, choice);
  drawLitChoice(g, kLitReading, 4 * row + choice, b.x, b.y, b.w, b.h);
}

// A row of choices: lights `value` and returns the choice clicked, or -1.
int choices(GameState& g, int row, int value) {
  if (value >= 0 && value < kReadingChoices[row]) lightChoice(g, row, value);
  for (int i = 0; i < kReadingChoices[row]; ++i)
    if (clickIn(g, readingChoiceBox(row, i))) return i;
  return -1;
}

// A switch drawn as ON (choice 0) and OFF (choice 1).
bool onOff(GameState& g, int row, int& setting) {
  const int clicked = choices(g, row, setting ? 0 : 1);
  if (clicked < 0 || clicked > 1) return false;
  setting = clicked == 0 ? 1 : 0;
  return true;
}

// The two editions' names, each in its own script whatever the edition, on their plates.
void languageNames() {
  static const char* const names[] = {"\x93\xfa\x96\x7b\x8c\xea", "English"};  // 日本語
  SetTextSize(18);
  SetTextStyle(2);
  SetTextFace(kGameFontFace, -1);
  for (int i = 0; i < 2; ++i) {
    const ScreenBox b = readingChoiceBox(kRowLanguage, i + 1);
    const int w = MeasureText(names[i], static_cast<int>(std::strlen(names[i])));
    DrawTextAt(b.x + (b.w - w) / 2, b.y + 12, names[i], MakeColor(0x3A, 0x24, 0x14), 0);
  }
}

void closeWindow(GameState& g) {
  g.readingOpen = 0;
  writeSettings(g, kSettingsFile);
}

}  // namespace

bool readingButtonFrame(GameState& g) {
  loadPictures(g);
  BlitImage(kReadingButtonX, kReadingButtonY, g.readingButtonImage, 1);
  if (!g.clickedOn(kReadingButtonX, kReadingButtonY, g.readingButtonImage)) return false;
  g.readingOpen = 1;
  return true;
}

void readingWindowFrame(GameState& g) {
  loadPictures(g);
  BlitImage(0, 0, g.readingWindowImage, 0);
  Settings& s = g.settings;
  StoryReading& r = s.story;
  bool changed = false;
  if (int c = choices(g, kRowTextSpeed, r.textSpeed); c >= 0) r.textSpeed = c, changed = true;
  if (int c = choices(g, kRowAutoPause, r.autoPause); c >= 0) r.autoPause = c, changed = true;
  if (int c = choices(g, kRowCtrl, r.ctrlSkips); c >= 0) r.ctrlSkips = c, changed = true;
  changed |= onOff(g, kRowBadges, s.badges);
  changed |= onOff(g, kRowMeter, s.meter);
  // The guide: on, off, or from its first hint again (which also switches it on). "Show again" is an action, never
  // lit: lit beside ON it would read as a second chosen state of the row.
  if (int c = choices(g, kRowGuide, s.guide ? 0 : 1); c >= 0) {
    s.guide = c == 1 ? 0 : 1;
    if (c == 2) s.guideStep = s.guideDone = 0;
    changed = true;
  }
  bool language = false;
  if (int c = choices(g, kRowLanguage, s.language); c >= 0 && c != s.language) {
    s.language = c;
    language = changed = true;
  }
  languageNames();
  useStoryFont(g.language);  // the title's texts are in the story's font
  if (insideStrict(g.mouseX, g.mouseY, kReadingClose.x, kReadingClose.y, kReadingClose.x + kReadingClose.w,
                   kReadingClose.y + kReadingClose.h)) {
    DrawRectangle(kReadingClose.x - 1, kReadingClose.y - 1, kReadingClose.x + kReadingClose.w + 1,
                  kReadingClose.y + kReadingClose.h + 1, -1, 0);
    if (g.leftClicked()) {
      closeWindow(g);
      return;
    }
  }
  if (g.rightClicked()) {
    closeWindow(g);
    return;
  }
  if (changed) writeSettings(g, kSettingsFile);
  if (language) applyLanguageChoice(g);
}

void applyLanguageChoice(GameState& g) {
  const Language language = chosenLanguage(g.settings.language);
  if (language == g.language) return;
  g.language = language;
  StoryPlayer& p = g.storyPlayer;
  p.language = language;
  reloadEditionImages(g);
  if (p.backlog.panelLoaded) {
    FreeImage(p.backlog.panelImage, 0);
    p.backlog.panelLoaded = false;
  }
  loadPictures(g);
  useStoryFont(language);
}
