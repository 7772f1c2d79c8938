// CONFIG.DAT: created with the defaults, read as far as it is readable, replaced without ever being destroyed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menus/Config.h"
#include "tests/support/HeadlessGame.h"

namespace {

struct Settings { int music, sound, difficulty, middle, hex, unlocked; unsigned best; int level; };

Settings settingsOf(const GameState& g) {
  return {g.musicVolume, g.soundVolume, g.difficulty, g.middleClickRemove, g.showHexFrame,
          g.extraModesUnlocked, g.bestTime, g.bestLevel};
}

void expectSettings(const GameState& g, Settings s, const char* what) {
  Settings a = settingsOf(g);
  EXPECT_EQ(a.music, s.music) << what;
  EXPECT_EQ(a.sound, s.sound) << what;
  EXPECT_EQ(a.difficulty, s.difficulty) << what;
  EXPECT_EQ(a.middle, s.middle) << what;
  EXPECT_EQ(a.hex, s.hex) << what;
  EXPECT_EQ(a.unlocked, s.unlocked) << what;
  EXPECT_EQ(a.best, s.best) << what;
  EXPECT_EQ(a.level, s.level) << what;
}

TEST(ConfigFile, MissingFileIsCreatedWithTheDefaultsByteForByte) {
  HeadlessGame run(false);
  EXPECT_EQ(run.readFile("CONFIG.DAT"), "10\r\n10\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n");
  expectSettings(run.game(), {10, 10, 1, 1, 0, 0, 0, 0}, "defaults");
}

TEST(ConfigFile, ReadsAsFarAsTheFileIsReadable) {
  struct Case { const char* text; Settings expected; } cases[] = {
      {"3\r\n4\r\n2\r\n0\r\n1\r\n1\r\n4000000000\r\n77\r\n", {3, 4, 2, 0, 1, 1, 4000000000u, 77}},
      {"3\n4\n2\n", {3, 4, 2, 0, 0, 0, 0, 0}},             // short: the rest stay zero
      {"", {0, 0, 0, 0, 0, 0, 0, 0}},                     // empty: silent, difficulty 0
      {"5\r\nx\r\n2\r\n1\r\n", {5, 0, 0, 0, 0, 0, 0, 0}},  // the damaged line and all after it are left
      {"abc\r\n1\r\n", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"  7 8\t9 1 1 0 12 13", {7, 8, 9, 1, 1, 0, 12, 13}},  // no range checks, any white space
  };
  for (const Case& c : cases) {
    HeadlessGame run(false, c.text);
    expectSettings(run.game(), c.expected, c.text);
    EXPECT_EQ(run.readFile("CONFIG.DAT"), c.text) << "reading never rewrites the file";
  }
}

TEST(ConfigFile, WriteReplacesTheFileAndAFailedWriteLeavesTheOldOne) {
  HeadlessGame run(false);
  GameState& g = run.game();
  g.musicVolume = 3;
  g.bestTime = 4294967295u;
  writeConfig(g, "CONFIG.DAT");
  const std::string written = "3\r\n10\r\n1\r\n1\r\n0\r\n0\r\n4294967295\r\n0\r\n";
  EXPECT_EQ(run.readFile("CONFIG.DAT"), written);
  // Make the temporary file impossible to create: the old file must stay whole.
  std::filesystem::create_directory(run.workdir / "CONFIG.DAT.tmp");
  std::filesystem::create_directory(run.workdir / "CONFIG.DAT.tmp" / "x");
  g.musicVolume = 9;
  writeConfig(g, "CONFIG.DAT");
  EXPECT_EQ(run.readFile("CONFIG.DAT"), written);
}

} // namespace
