#pragma once
// The lines of every scene, written in UTF-8 and converted once to Shift-JIS for the player.

// Lines of a scene in UTF-8 as written; sets `lines` and returns how many (0 for a scene without lines).
int beforeStageLines(int scene, const char* const** lines);  // scenes 1..8
int afterStageLines(int scene, const char* const** lines);   // scenes 11..17
int endingLines(int scene, const char* const** lines);       // scene 18

int sceneLineCount(int scene);
// Line `index` of a scene as written (UTF-8), or nullptr past its lines.
const char* sceneLineUtf8(int scene, int index);
