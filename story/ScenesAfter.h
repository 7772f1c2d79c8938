#pragma once
// The scenes after the stages (scenes 11..17, scene = stage + 11).
struct SceneScript;

// The script of a scene after a stage; nullptr for any other scene.
const SceneScript* scriptAfterStage(int scene);
