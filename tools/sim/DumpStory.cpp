#include "tools/sim/Dump.h"

#include "app/GameState.h"

void dumpStory(JsonWriter&, const GameState&) {}
