#pragma once
// CONFIG.DAT texts for tests, as the game writes them: the eight settings in their order, each a decimal line
// ending in CR LF. Start from the values of a new file and name only what differs:
// configText({.difficulty = 2, .extraModesUnlocked = 1}).
#include <string>

struct ConfigLines {
  long long musicVolume = 10, soundVolume = 10, difficulty = 1, middleClickRemove = 1, showHexFrame = 0,
            extraModesUnlocked = 0, bestTime = 0, bestLevel = 0;
};

inline std::string configText(const ConfigLines& c = {}) {
  std::string text;
  for (long long v : {c.musicVolume, c.soundVolume, c.difficulty, c.middleClickRemove, c.showHexFrame,
                      c.extraModesUnlocked, c.bestTime, c.bestLevel})
    text += std::to_string(v) + "\r\n";
  return text;
}
