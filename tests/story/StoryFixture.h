#pragma once
// A story player inside a headless game, with a tiny picture at every story path so that each image handle tells
// (through HandleSource) which file it came from.
#include <string>

#include "platform/ShiftJis.h"
#include "story/StoryPlayer.h"
#include "tests/support/HeadlessGame.h"

struct StoryRun {
  HeadlessGame run{false};
  StoryPlayer& p;
  int releasePolls = 0;
  int releaseAfterPolls = 1;  // the poll hook lets go of every key and button after this many polls

  StoryRun();
  ~StoryRun();

  // One frame of the player alone, as the dispatch runs it.
  bool frame() { return p.runFrame(); }
  // A frame of the typewriter alone, with the counters the player's frame keeps.
  void typeFrame(int buttons, bool space = false);
  // Puts these messages (UTF-8 with ASCII codes) into the first slots; later slots hold "E".
  void setMessages(std::initializer_list<const char*> utf8);
  std::string source(int handle) const { return headless::HandleSource(handle); }
  std::string lineText(int i) const { return toUtf8(p.textLines[i]); }
};
