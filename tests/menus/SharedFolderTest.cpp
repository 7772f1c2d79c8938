// The game folder is shared with whatever else runs there: a second game saving the same slot at the same moment,
// and anything left at a name the game once used for its temporary files. Neither may lose a file or have the
// game write somewhere it did not mean to.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "menus/Config.h"
#include "menus/SaveFile.h"
#include "menus/Settings.h"
#include "platform/WindowMemory.h"
#include "stage/Snapshot.h"
#include "tests/support/ConfigText.h"
#include "tests/support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

struct SharedFolder : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();
  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    g.stage = 2;
    takeSnapshot(g);
  }
};

// Another game, forked from this one, saving slot 2 with other gold while this one does; every save either game
// reports done must leave the slot holding one game's whole file.
TEST_F(SharedFolder, TwoGamesSavingOneSlotAtOnceLeaveOneWholeSaveOrTheOther) {
  constexpr int kRounds = 150;
  g.snapshot.gold = 1234567890;
  const std::string theirs = saveText(g);
  g.snapshot.gold = 7;  // a shorter file, so a mix of the two is never one of them
  const std::string mine = saveText(g);
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    char start;
    if (read(go[0], &start, 1) != 1) _exit(2);
    g.snapshot.gold = 1234567890;
    int failed = 0;
    for (int i = 0; i < kRounds; ++i) failed += !saveSlot(g, "SAVEDATA2.DAT");
    _exit(failed == 0 ? 0 : 1);
  }
  ASSERT_EQ(write(go[1], "x", 1), 1);
  int failed = 0, mixed = 0;
  for (int i = 0; i < kRounds; ++i) {
    failed += !saveSlot(g, "SAVEDATA2.DAT");
    const std::string now = run.readFile("SAVEDATA2.DAT");
    mixed += now != mine && now != theirs;
  }
  int status = -1;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  close(go[0]);
  close(go[1]);
  EXPECT_EQ(failed, 0) << "saves of this game that failed";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game's saves failed: " << status;
  EXPECT_EQ(mixed, 0) << "times the slot right after a save held neither game's file";
  const std::string last = run.readFile("SAVEDATA2.DAT");
  EXPECT_TRUE(last == mine || last == theirs);
  for (const auto& e : fs::directory_iterator(run.workdir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " left behind";
}

// A link, a FIFO or a folder at "<file>.tmp": the file is written in the game folder as a regular file, and what
// stands there (and wherever it points) is left exactly as it was.
TEST_F(SharedFolder, NothingAtATemporaryNameIsWrittenThroughOrStandsInTheWay) {
  const fs::path elsewhere = run.workdir / "elsewhere";
  fs::create_directory(elsewhere);
  const fs::path precious = elsewhere / "letters.txt";
  std::ofstream(precious, std::ios::binary) << "keep me";
  g.musicVolume = 4;
  const WindowPlacement window{1024, 768, true, 10, 20, false};
  int reader = -1;
  struct Writer {
    const char* file;
    std::function<bool()> write;
    std::function<std::string()> text;
  } writers[] = {
      {"SAVEDATA2.DAT", [&] { return saveSlot(g, "SAVEDATA2.DAT"); }, [&] { return saveText(g); }},
      {"CONFIG.DAT", [&] { return writeConfig(g, "CONFIG.DAT"), true; },
       [] { return configText({.musicVolume = 4}); }},
      {"SETTINGS.DAT", [&] { return writeSettings(g, kSettingsFile), true; },
       [&] { return formatSettings(g.settings); }},
      {"WINDOW.DAT", [&] { return writeWindowFile(window); }, [&] { return formatWindowPlacement(window); }},
  };
  struct Spot {
    const char* what;
    std::function<void(const fs::path&)> make;
    fs::file_type type;
  } spots[] = {
      {"a link to a file elsewhere", [&](const fs::path& p) { fs::create_symlink(precious, p); },
       fs::file_type::symlink},
      {"a link to nowhere", [&](const fs::path& p) { fs::create_symlink(elsewhere / "nothing", p); },
       fs::file_type::symlink},
      // With a reader, so that a writer opening it would not wait but write into it.
      {"a FIFO being read",
       [&](const fs::path& p) {
         mkfifo(p.c_str(), 0644);
         reader = open(p.c_str(), O_RDONLY | O_NONBLOCK);
       },
       fs::file_type::fifo},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "x"); }, fs::file_type::directory},
  };
  for (const Writer& w : writers) {
    for (const Spot& s : spots) {
      SCOPED_TRACE(std::string(w.file) + " with " + s.what + " at its .tmp");
      const fs::path file = run.workdir / w.file, temporary = run.workdir / (std::string(w.file) + ".tmp");
      fs::remove_all(file);
      fs::remove_all(temporary);
      s.make(temporary);
      EXPECT_TRUE(w.write());
      const bool regular = fs::symlink_status(file).type() == fs::file_type::regular;
      EXPECT_TRUE(regular);
      if (regular) {  // (a FIFO there would hold the reading)
        EXPECT_TRUE(run.readFile(w.file) == w.text()) << "not the file the game writes";
      }
      EXPECT_EQ(fs::symlink_status(temporary).type(), s.type);
      std::ifstream kept(precious, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
      EXPECT_FALSE(fs::exists(elsewhere / "nothing"));
      fs::remove_all(temporary);
      if (reader >= 0) close(reader);
      reader = -1;
    }
  }
}

} // namespace
