#include "tools/sim/Dump.h"

#include "app/GameState.h"

void dumpBattle(JsonWriter&, const GameState&) {}
