#include "tools/sim/Dump.h"

#include "app/GameState.h"

void dumpWaves(JsonWriter&, const GameState&) {}
