#include "battle/Routing.h"

bool recomputeRoutes(GameState&) { return true; }
