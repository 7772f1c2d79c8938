// The game keeps no log, but a program that cannot start says why, and one that lacks its data folder or a font
// face says what it lacks: one line each on standard error. Without a sound card it stays silent, in sound and
// in words.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/game/Command.h"
#include "tests/support/Buttons.h"
#include "tests/support/ConfigText.h"

namespace fs = std::filesystem;

namespace {

struct StartupMessages : ::testing::Test {
  fs::path workdir;
  void SetUp() override {
    workdir = fs::temp_directory_path() / ("kelmora-messages-" + std::to_string(getpid()));
    fs::remove_all(workdir);
    fs::create_directories(workdir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(workdir, ec);
  }
  void withData() { fs::create_directory_symlink(KELMORA_DATA_DIR, workdir / "date"); }
  // The real program with SDL's offscreen video (no X server needed), ended after `seconds` as a desktop would.
  // `environment` is given to env: "-u NAME" options first, then NAME=value entries.
  CommandResult runGame(const std::string& environment, int seconds) {
    return runCommand(workdir.string(), "env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                                            " SDL_VIDEODRIVER=offscreen timeout --preserve-status -s TERM " +
                                            std::to_string(seconds) + " " + KELMORA_GAME);
  }
  static int linesStartingWith(const CommandResult& r, const std::string& start) {
    int n = 0;
    for (const std::string& l : r.errLines()) n += l.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(StartupMessages, WithoutADisplayTheProgramSaysWhyAndExitsNonZero) {
  withData();
  CommandResult r = runCommand(workdir.string(), std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                                             "timeout 60 ") + KELMORA_GAME);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.status, 124) << "it waited instead of failing";
  EXPECT_EQ(linesStartingWith(r, "kelmora: cannot open the game window: "), 1) << r.err;
}

TEST_F(StartupMessages, WithoutASoundCardOrServerItSaysNothing) {
  withData();
  // SDL's own choice of drivers: on a machine without a sound card the device driver fails to open.
  CommandResult r = runGame("-u SDL_AUDIODRIVER", 3);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(StartupMessages, AMissingDataFolderIsNamedOnceAndTheGameRunsOn) {
  CommandResult r = runGame("SDL_AUDIODRIVER=dummy", 2);
  EXPECT_EQ(r.status, 0) << "it went on and ended when asked";
  ASSERT_EQ(r.errLines().size(), 1u) << r.err;
  EXPECT_EQ(r.errLines()[0], "kelmora: no folder date/ in the working folder " + fs::canonical(workdir).string() +
                                 ": its pictures and sounds are missing");
}

TEST_F(StartupMessages, AMissingFontFaceIsNamedOnceAndTheGameRunsOn) {
  withData();
  std::ofstream(workdir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  // Time attack from the title: the records in the story face, then the battle face.
  std::ofstream(workdir / "CONFIG.DAT", std::ios::binary) << configText({.extraModesUnlocked = 1});
  std::ofstream(workdir / "script.txt") << "2 click " << buttons::kTimeAttackButton.x << " " << buttons::kTimeAttackButton.y
                                        << "\n";
  CommandResult r = runCommand(workdir.string(), "FONTCONFIG_FILE=" + (workdir / "fonts.conf").string() + " " + KELMORA_SIM +
                                                     " --frames 200 --input script.txt");
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> expected = {"kelmora-sim: font face IPAPGothic not found, its text is not drawn",
                                       "kelmora-sim: font face IPAGothic not found, its text is not drawn"};
  EXPECT_EQ(r.errLines(), expected);
}

} // namespace
