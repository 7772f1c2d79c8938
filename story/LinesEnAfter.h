#pragma once
// The English lines of the scenes after the stages as written (printable ASCII with marked codes).

// Sets `lines` to the lines of a scene (scenes 11..17) and returns how many; 0 for any other scene.
int englishAfterStageLines(int scene, const char* const** lines);
