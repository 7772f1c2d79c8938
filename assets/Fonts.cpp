/*
 * Sets the size, style and face that later text uses.
 */
#include "assets/Fonts.h"

#include "platform/Platform.h"

void useBattleFont() {
  SetTextSize(15);
  SetTextStyle(0);
  SetTextFace(kGameFontFace, -1);
}
