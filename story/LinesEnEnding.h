#pragma once
// The English lines of the ending as written (printable ASCII with marked codes).

// Sets `lines` to the lines of a scene (scene 18) and returns how many; 0 for any other scene.
int englishEndingLines(int scene, const char* const** lines);
