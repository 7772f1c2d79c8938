#include "menus/Config.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "app/GameState.h"
#include "platform/Files.h"
#include "platform/ReplaceFile.h"
#include "platform/Platform.h"
#include "stage/Waves.h"

namespace {

// The game writes about a hundred bytes; a longer file is read only this far.
constexpr unsigned long kConfigBytesLimit = 65536;

void setDefaults(GameState& game) {
  game.musicVolume = 10;
  game.soundVolume = 10;
  game.difficulty = 1;
  game.middleClickRemove = 1;
  game.showHexFrame = 0;
  game.extraModesUnlocked = 0;
  game.bestTime = 0;
  game.bestLevel = 0;
}

int volumeFromPercent(int percent) {
  long v = static_cast<long>(percent) * 255 / 100;
  // A hand-edited file can hold any number; the mixer only knows 0..255.
  if (v < 0) v = 0;
  if (v > 255) v = 255;
  return static_cast<int>(v);
}

} // namespace

void readConfig(GameState& game, const char* path) {
  char name[256];
  std::snprintf(name, sizeof name, "%s", path);
  std::string text;
  bool cut = false;
  switch (readRegularFile(name, kConfigBytesLimit, text, cut)) {
    case FileRead::Missing:
      setDefaults(game);
      writeConfig(game, name);
      return;
    case FileRead::Unreadable:
      game.configDamaged = 1;
      return;
    case FileRead::Read:
      break;
  }
  std::istringstream in(text);
  bool whole = true;
  // A value that cannot be read leaves its field as it was, and the failed stream leaves every later one.
  // (The stream itself would write into the field that failed, so read through a temporary.) A number outside
  // what the game can set there counts as unreadable too, but only for its own field: the stream reads on.
  auto take = [&](auto& field, long long lo, long long hi) {
    auto value = field;
    if (!(in >> value)) {
      whole = false;
      return;
    }
    if (cut && in.eof()) {  // the number may go on past what was read
      whole = false;
      in.setstate(std::ios::failbit);
      return;
    }
    if (static_cast<long long>(value) < lo || static_cast<long long>(value) > hi) {
      whole = false;
      return;
    }
    field = value;
  };
  take(game.musicVolume, 0, 10);
  take(game.soundVolume, 0, 10);
  take(game.difficulty, 0, 2);
  take(game.middleClickRemove, 0, 1);
  take(game.showHexFrame, 0, 1);
  take(game.extraModesUnlocked, 0, 1);
  take(game.bestTime, 0, kMaxElapsedFrames);
  take(game.bestLevel, 0, kMaxWaveTotal);
  if (!whole) game.configDamaged = 1;
}

void writeConfig(GameState& game, const char* path) {
  char name[256];
  std::snprintf(name, sizeof name, "%s", path);
  // What could not be read is never lost: it stays beside the new file, or the old file stays as it is.
  if (game.configDamaged) {
    if (!keepBeside(name)) return;
    game.configDamaged = 0;
  }
  char text[256];
  int n = std::snprintf(text, sizeof text, "%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%u\r\n%d\r\n", game.musicVolume,
                        game.soundVolume, game.difficulty, game.middleClickRemove, game.showHexFrame,
                        game.extraModesUnlocked, game.bestTime, game.bestLevel);
  if (n > 0) replaceFileAtomically(name, text, static_cast<unsigned long>(n));
}

void applyMusicVolume(GameState& game, int percent) {
  for (int h : game.music) SetSoundVolume(volumeFromPercent(percent), h);
}

void applySoundVolume(GameState& game, int percent) {
  for (int h : game.sounds) SetSoundVolume(volumeFromPercent(percent), h);
}
