#pragma once
// The lines of the ending as written (UTF-8).

// Sets `lines` to the lines of a scene (scene 18) and returns how many; 0 for any other scene.
int endingLines(int scene, const char* const** lines);
