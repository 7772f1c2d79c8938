#pragma once
// Placeholder until the story player lands.
struct GameState;
struct StoryPlayer {
  int scene;
  int runFrame() { return 0; }
  void startScene(int) {}
  void forgetImages() {}
  void setMusicHandle(int, int) {}
  void release() {}
};
