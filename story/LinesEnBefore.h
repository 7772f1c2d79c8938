#pragma once
// The English lines of the scenes before the stages as written (printable ASCII with marked codes).

// Sets `lines` to the lines of a scene (scenes 1..8) and returns how many; 0 for any other scene.
int englishBeforeStageLines(int scene, const char* const** lines);
