#pragma once
// The state dump: the fields of GameState under their names, one object. Each area writes its own fields.
#include "tools/sim/Json.h"

struct GameState;

void dumpApp(JsonWriter& w, const GameState& game);     // frame input, mode flags, pacer (tools/sim/DumpApp.cpp)
void dumpBattle(JsonWriter& w, const GameState& game);  // cells, fighters, monsters, obstacles, hitEffects
void dumpWaves(JsonWriter& w, const GameState& game);   // stage and wave fields, economy, roster, drawList
void dumpHud(JsonWriter& w, const GameState& game);     // battle HUD and menu fields
void dumpMenus(JsonWriter& w, const GameState& game);   // settings, records, snapshot, save and options fields
void dumpStory(JsonWriter& w, const GameState& game);   // storyPlayer
void dumpReading(JsonWriter& w, const GameState& game); // speed, pause, help card, guide, backlog, autoAdvance, pad
