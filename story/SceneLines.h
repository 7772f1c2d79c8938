#pragma once
// The lines of every scene (their tables in story/Lines*.cpp), written in UTF-8 and converted once to Shift-JIS
// for the player.

int sceneLineCount(int scene);
// Line `index` of a scene as written (UTF-8), or nullptr past its lines.
const char* sceneLineUtf8(int scene, int index);
// Text of line `index` of a scene, Shift-JIS, living for the whole run; "E" past the scene's lines.
const char* sceneLine(int scene, int index);
