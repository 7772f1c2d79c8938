#pragma once
// Battle fast-forward. At 2× and 3× each drawn frame runs two or three game frames of the battle and draws only the
// last one. The frame's input belongs to its last game frame; the ones before it go on with the previous frame's
// input, as they would at 1× with nothing touched. So everything counted in frames counts game frames, and a
// battle played fast ends as the same battle played at 1× with the same inputs at the same game frames.
// The battle menu, the banners and the story always run at 1×.
#include <string>

struct GameState;

// Runs the battle part of one drawn frame; F (read this frame) cycles 1× → 2× → … → the fastest → 1× first.
void runBattleAtSpeed(GameState& game, void (*gameFrame)(GameState&));
// The "×2", "×3", … plate over the board's top right corner (assets/Layout.h), while the speed is above 1×.
void drawSpeedPlate(GameState& game);
// The plate's picture for a speed of 2 or more.
std::string speedPlateFile(int speed);
