#pragma once
// The name of each scene with lines, which the backlog shows on the divider where a scene begins.
#include "app/Language.h"

// Shift-JIS in Japanese, ASCII in English; "" for a scene without lines.
const char* sceneTitle(Language language, int scene);
