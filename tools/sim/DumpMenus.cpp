#include "tools/sim/Dump.h"

#include "app/GameState.h"

void dumpMenus(JsonWriter&, const GameState&) {}
