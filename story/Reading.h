#pragma once
// What the reader chose for the story and what the story has shown them, kept in the game's own settings file:
// the text speed, the auto-advance pause, what Ctrl skips, the lines read (by scene and line, the same in both
// editions, since the editions share their line numbers) and whether the two crawls were seen to their end.

constexpr int kReadScenes = 19;     // scene numbers 0..18
constexpr int kReadLinesMax = 256;  // a scene's message slots

enum TextSpeed { kTextSlow, kTextNormal, kTextFast, kTextInstant };
enum AutoPause { kPauseShort, kPauseNormal, kPauseLong };
enum CtrlSkips { kCtrlSkipsRead, kCtrlSkipsAll };

struct ReadLines {
  unsigned char read[kReadScenes][kReadLinesMax];  // 1: the line was shown to its end once
  // Lines past this scene's own were read from a newer game's file: kept so they are written back.
  int stored[kReadScenes];

  bool isRead(int scene, int line) const;
  // True when the line was not read before.
  bool mark(int scene, int line);
  int count() const;
};

struct StoryReading {
  int textSpeed;      // TextSpeed; normal is one character a frame
  int autoPause;      // AutoPause
  int ctrlSkips;      // CtrlSkips
  int seenOpening;    // the opening crawl ran to its end once
  int seenStaffRoll;  // the staff roll ran to its end once
  ReadLines lines;
  bool unsaved;       // something changed since the settings file was last written
};

StoryReading defaultStoryReading();
