#pragma once
// The lines of the scenes after the stages as written (UTF-8).

// Sets `lines` to the lines of a scene (scenes 11..17) and returns how many; 0 for any other scene.
int afterStageLines(int scene, const char* const** lines);
