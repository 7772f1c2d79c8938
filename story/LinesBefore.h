#pragma once
// The lines of the scenes before the stages as written (UTF-8).

// Sets `lines` to the lines of a scene (scenes 1..8) and returns how many; 0 for any other scene.
int beforeStageLines(int scene, const char* const** lines);
