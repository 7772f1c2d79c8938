#include "tools/sim/Dump.h"

#include "app/GameState.h"

void dumpHud(JsonWriter&, const GameState&) {}
