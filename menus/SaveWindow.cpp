#include "menus/SaveWindow.h"

void saveWindowFrame(GameState&) {}
