#include "menus/LitChoices.h"

#include "app/GameState.h"
#include "assets/Edition.h"
#include "platform/Platform.h"

namespace {

const char* const kTwins[2] = {"date/option/sentaku.png", "date/option/reading_lit.png"};

// The twin in the edition in use; a language choice made since it was loaded brings the other one.
int twin(GameState& g, LitWindow window) {
  int& sheet = g.litChoiceSheets[window];
  if (sheet != 0 && g.litChoiceEditions[window] == g.language) return sheet;
  int* plates = g.litChoicePlates[window];
  for (int i = 0; i < 28; ++i) {
    if (plates[i] > 0) FreeImage(plates[i], 0);
    plates[i] = 0;
  }
  if (sheet > 0) FreeImage(sheet, 0);
  sheet = loadEditionImage(g.language, kTwins[window]);
  g.litChoiceEditions[window] = g.language;
  return sheet;
}

}  // namespace

void drawLitChoice(GameState& g, LitWindow window, int choice, int x, int y, int w, int h) {
  const int sheet = twin(g, window);
  int& plate = g.litChoicePlates[window][choice];
  // The plate lies 4 px in from the area's sides and 3 px down, 12 px shorter; its glow 4 px round it.
  if (plate == 0) plate = CutSubImage(x, y - 1, w, h - 4, sheet);
  BlitImage(x, y - 1, plate, 1);
}
