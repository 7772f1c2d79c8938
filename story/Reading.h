#pragma once
// What the reader chose for the story and what the story has shown them, kept in the game's own settings file:
// the text speed, the auto-advance pause, what Ctrl skips, the lines read (by scene and line, the same in both
// editions, since the editions share their line numbers) and whether the two crawls were seen to their end.
// It is part of the settings record, below every area, so it holds no more than its own small rules.

constexpr int kReadScenes = 19;     // scene numbers 0..18
constexpr int kReadLinesMax = 256;  // a scene's message slots

enum TextSpeed { kTextSlow, kTextNormal, kTextFast, kTextInstant };
enum AutoPause { kPauseShort, kPauseNormal, kPauseLong };
enum CtrlSkips { kCtrlSkipsRead, kCtrlSkipsAll };

struct ReadLines {
  unsigned char read[kReadScenes][kReadLinesMax];  // 1: the line was shown to its end once
  // How many lines the settings file had for the scene: a newer game's longer scene is written back whole.
  int stored[kReadScenes];

  static bool inRange(int scene, int line) {
    return scene >= 0 && scene < kReadScenes && line >= 0 && line < kReadLinesMax;
  }
  bool isRead(int scene, int line) const { return inRange(scene, line) && read[scene][line] != 0; }
  // True when the line was not read before.
  bool mark(int scene, int line) {
    if (!inRange(scene, line) || read[scene][line]) return false;
    read[scene][line] = 1;
    return true;
  }
  int count() const {
    int n = 0;
    for (const auto& scene : read)
      for (unsigned char r : scene) n += r;
    return n;
  }
};

struct StoryReading {
  int textSpeed = kTextNormal;     // TextSpeed; normal is one character a frame
  int autoPause = kPauseNormal;    // AutoPause
  int ctrlSkips = kCtrlSkipsRead;  // CtrlSkips
  int seenOpening = 0;             // the opening crawl ran to its end once
  int seenStaffRoll = 0;           // the staff roll ran to its end once
  ReadLines lines{};
  bool unsaved = false;  // something changed since the settings file was last written
};
