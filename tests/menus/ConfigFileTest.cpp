// CONFIG.DAT: created with the defaults, read as far as it is readable, replaced without ever being destroyed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "menus/Config.h"
#include "stage/Lifecycle.h"
#include "tests/support/ConfigText.h"
#include "tests/support/FileLimits.h"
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
  struct Case { std::string text; Settings expected; } cases[] = {
      {configText({3, 4, 2, 0, 1, 1, 356400, 77}), {3, 4, 2, 0, 1, 1, 356400u, 77}},  // 99 minutes
      {"3\n4\n2\n", {3, 4, 2, 0, 0, 0, 0, 0}},             // short: the rest stay zero
      {"", {0, 0, 0, 0, 0, 0, 0, 0}},                     // empty: silent, difficulty 0
      {"5\r\nx\r\n2\r\n1\r\n", {5, 0, 0, 0, 0, 0, 0, 0}},  // the damaged line and all after it are left
      {"abc\r\n1\r\n", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"  7 8\t2 1 1 0 12 13", {7, 8, 2, 1, 1, 0, 12, 13}},  // any white space
  };
  for (const Case& c : cases) {
    HeadlessGame run(false, c.text.c_str());
    expectSettings(run.game(), c.expected, c.text.c_str());
    EXPECT_EQ(run.readFile("CONFIG.DAT"), c.text) << "reading never rewrites the file";
  }
}

TEST(ConfigFile, WriteReplacesTheFileAndAFailedWriteLeavesTheOldOne) {
  HeadlessGame run(false);
  GameState& g = run.game();
  g.musicVolume = 3;
  g.bestTime = 4294967295u;
  writeConfig(g, "CONFIG.DAT");
  const std::string written = configText({.musicVolume = 3, .bestTime = 4294967295});
  EXPECT_EQ(run.readFile("CONFIG.DAT"), written);
  // Make the temporary file impossible to create: the old file must stay whole.
  g.musicVolume = 9;
  {
    NoFileHandles none;
    writeConfig(g, "CONFIG.DAT");
  }
  EXPECT_EQ(run.readFile("CONFIG.DAT"), written);
}

TEST(ConfigFile, ANumberOutsideItsSettingsRangeKeepsThatFieldAndTheRestIsRead) {
  // Each line of a file otherwise like "3 4 2 0 1 1 500 77" replaced by a value no window or record can set.
  struct Case { int line; long long value; } cases[] = {
      {0, 214748365}, {0, 11}, {0, -1}, {1, 11}, {1, -2147483648},
      {2, 1073741824}, {2, -2147483648}, {2, 5}, {2, 3}, {2, -1},
      {3, 2}, {4, -1}, {5, 2},
      {6, 356401}, {6, -1}, {6, 4294967295},  // beyond 99 minutes; "-1" reads as 4294967295
      {7, 32751}, {7, -1},
  };
  for (const Case& c : cases) {
    ConfigLines file{3, 4, 2, 0, 1, 1, 500, 77};
    long long* lines[] = {&file.musicVolume, &file.soundVolume, &file.difficulty, &file.middleClickRemove,
                          &file.showHexFrame, &file.extraModesUnlocked, &file.bestTime, &file.bestLevel};
    *lines[c.line] = c.value;
    const std::string text = configText(file);
    HeadlessGame run(false, text.c_str());
    GameState& g = run.game();
    Settings expected{3, 4, 2, 0, 1, 1, 500, 77};
    int* ints[] = {&expected.music, &expected.sound, &expected.difficulty, &expected.middle, &expected.hex,
                   &expected.unlocked, nullptr, &expected.level};
    if (ints[c.line]) *ints[c.line] = 0;  // the start-up value, as for a line that cannot be read
    else expected.best = 0;
    expectSettings(g, expected, text.c_str());
    // The game prepared from it is sound.
    newGameReset(g);
    EXPECT_GT(g.gold, 0) << text;
    EXPECT_GT(g.materials, 0) << text;
  }
}

struct KeptConfig : ::testing::Test {
  // Two writes, as two closings of the options window would make.
  static void startAndWrite(HeadlessGame& run) {
    GameState& g = run.game();
    for (int i = 0; i < 2; ++i) {
      g.musicVolume = 5 + i;
      writeConfig(g, "CONFIG.DAT");
    }
  }
};

TEST_F(KeptConfig, AFileThatWasNotReadWholeIsKeptBesideItsFirstReplacement) {
  const std::string damaged[] = {
      "x\r\n10\r\n1\r\n1\r\n0\r\n1\r\n4000\r\n50\r\n",  // a damaged first line before the unlock and records
      "3\r\n4\r\n",                                           // short
      configText({3, 4, 9, 1, 0, 1, 4000, 50}),                // a difficulty out of range
      "",
  };
  for (const std::string& text : damaged) {
    HeadlessGame run(false, text.c_str());
    EXPECT_EQ(run.readFile("CONFIG.DAT"), text) << "reading never rewrites the file";
    startAndWrite(run);
    EXPECT_EQ(run.readFile("CONFIG.DAT.bad"), text);
    EXPECT_EQ(run.readFile("CONFIG.DAT").substr(0, 3), "6\r\n") << "the second write replaced the file again";
    EXPECT_FALSE(std::filesystem::exists(run.workdir / "CONFIG.DAT.bad2")) << "kept once, before the first write";
  }
}

TEST_F(KeptConfig, AnEarlierKeptFileIsNeverOverwrittenAndAWholeFileIsNotKept) {
  HeadlessGame run(false, "damaged\r\n");
  std::ofstream(run.workdir / "CONFIG.DAT.bad", std::ios::binary) << "kept last week";
  startAndWrite(run);
  EXPECT_EQ(run.readFile("CONFIG.DAT.bad"), "kept last week");
  EXPECT_EQ(run.readFile("CONFIG.DAT.bad2"), "damaged\r\n");

  HeadlessGame whole(false, configText({3, 4, 2, 0, 1, 1, 500, 77}).c_str());
  startAndWrite(whole);
  EXPECT_FALSE(std::filesystem::exists(whole.workdir / "CONFIG.DAT.bad"));
}

TEST_F(KeptConfig, AFileTheGameCannotReadIsKeptToo) {
  // A regular file whose reading fails with an I/O error, for any user.
  HeadlessGame run(false);
  std::filesystem::remove(run.workdir / "CONFIG.DAT");
  std::filesystem::create_symlink("/proc/self/mem", run.workdir / "CONFIG.DAT");
  GameState& g = run.game();
  g.musicVolume = 7;
  readConfig(g, "CONFIG.DAT");
  EXPECT_EQ(g.musicVolume, 7) << "nothing read";
  EXPECT_EQ(g.configDamaged, 1);
  writeConfig(g, "CONFIG.DAT");
  EXPECT_EQ(std::filesystem::read_symlink(run.workdir / "CONFIG.DAT.bad"), "/proc/self/mem");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(run.workdir / "CONFIG.DAT")));
}

TEST(ConfigFile, AFifoInItsPlaceCountsAsMissing) {
  HeadlessGame run(false);
  std::filesystem::remove(run.workdir / "CONFIG.DAT");
  ASSERT_EQ(mkfifo((run.workdir / "CONFIG.DAT").c_str(), 0644), 0);
  GameState& g = run.game();
  g.musicVolume = 3;
  readConfig(g, "CONFIG.DAT");  // must not wait for a writer
  expectSettings(g, {10, 10, 1, 1, 0, 0, 0, 0}, "defaults");
  EXPECT_TRUE(std::filesystem::is_regular_file(run.workdir / "CONFIG.DAT")) << "created with the defaults";
}

} // namespace
