#include "menus/Config.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/GameState.h"
#include "platform/Platform.h"

namespace {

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

bool replaceFileAtomically(const char* path, const char* data, unsigned long size) {
  std::string tmp = std::string(path) + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  unsigned long done = 0;
  bool ok = true;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<unsigned long>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path) != 0) ok = false;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

void readConfig(GameState& game, const char* path) {
  char name[256];
  std::snprintf(name, sizeof name, "%s", path);
  if (!FileExists(name)) {
    setDefaults(game);
    writeConfig(game, name);
    return;
  }
  std::ifstream in(name);
  // A value that cannot be read leaves its field as it was, and the failed stream leaves every later one.
  // (The stream itself would write 0 into the field that failed, so read through a temporary.)
  auto take = [&in](auto& field) {
    auto value = field;
    if (in >> value) field = value;
  };
  take(game.musicVolume);
  take(game.soundVolume);
  take(game.difficulty);
  take(game.middleClickRemove);
  take(game.showHexFrame);
  take(game.extraModesUnlocked);
  take(game.bestTime);
  take(game.bestLevel);
}

void writeConfig(const GameState& game, const char* path) {
  char name[256];
  std::snprintf(name, sizeof name, "%s", path);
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
