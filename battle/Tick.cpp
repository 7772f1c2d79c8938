#include "battle/Tick.h"

void battleTick(GameState&) {}
