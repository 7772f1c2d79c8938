#pragma once
// The ending (scene 18) and the staff roll (scene 9).
struct StoryPlayer;

void endingStep(StoryPlayer& p, int step);
void staffRollStep(StoryPlayer& p, int step);
