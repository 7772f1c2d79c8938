#include "stage/Render.h"

void drawBattleScene(GameState&) {}
void rebuildDrawList(GameState&) {}
