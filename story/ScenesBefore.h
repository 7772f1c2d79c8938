#pragma once
// The opening crawl (scene 0) and the scenes before the stages (scenes 1..8, scene = stage + 1).
struct SceneScript;
struct StoryPlayer;

void openingStep(StoryPlayer& p, int step);
// The script of a scene before a stage; nullptr for any other scene.
const SceneScript* scriptBeforeStage(int scene);
