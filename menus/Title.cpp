#include "menus/Title.h"

void titleFrame(GameState&) {}
