// A save that cannot be written is shown as failed, sounds like a refusal, keeps the old file and leaves the
// slots to choose again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "menus/SaveFile.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/support/FileLimits.h"
#include "tests/support/HeadlessGame.h"

namespace fs = std::filesystem;

namespace {

// Makes slot writes fail in several ways and checks what the player sees and hears and what stays
// on disk. SetUp brings a headless game to the save window with a snapshot taken, and the tests
// then click slot buttons as a player would. clickSlot and panelShows share one global call log:
// they clear it, run the game and read it back, so each judges only the calls of its own step.
struct FailedSave : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();
  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    g.stage = 1;
    takeSnapshot(g);
    g.saveWindowActive = 1;
    g.clearBonus[1] = 10000;  // the gold bonus panel of a fresh clear
    run.frames(1);
  }
  // Clicks slot button k and returns the sounds played in that frame.
  std::vector<int> clickSlot(int k) {
    headless::SetLogging(true);
    headless::ClearCalls();
    // The buttons count from 0 and k from 1, so clickSlot(2) presses saveSlot(1).
    run.click(buttons::saveSlot(k - 1));
    std::vector<int> sounds;
    for (const headless::Call& c : headless::Calls())
      if (c.op == headless::Op::PlaySound) sounds.push_back(c.handle);
    headless::SetLogging(false);
    return sounds;
  }
  bool panelShows(int image, int digit) {
    headless::SetLogging(true);
    headless::ClearCalls();
    run.frames(1);
    bool panel = false, slotDigit = false;
    for (const headless::Call& c : headless::Calls()) {
      if (c.op != headless::Op::Blit) continue;
      if (c.handle == image && c.x == 365 && c.y == 50) panel = true;
      if (c.handle == g.slotDigits[digit - 1] && c.x == 427 && c.y == 83) slotDigit = true;
    }
    headless::SetLogging(false);
    return panel && slotDigit;
  }
};

// The temporary files a write leaves behind beside `name`; a failed write must leave none.
std::vector<fs::path> leftovers(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string file = e.path().filename().string();
    // rfind at position 0 matches only a prefix: "SAVEDATA2.DAT.1.tmp" counts, while the slot file
    // "SAVEDATA2.DAT" does not, lacking the second dot.
    if (file.rfind(name + ".", 0) == 0 && file.size() > 4 && file.substr(file.size() - 4) == ".tmp")
      found.push_back(e.path());
  }
  return found;
}

TEST_F(FailedSave, IsShownAsFailedKeepsTheOldFileAndLetsThePlayerChooseAgain) {
  const fs::path slot2 = run.workdir / "SAVEDATA2.DAT";
  const std::string old = "an older save\r\n";
  std::unique_ptr<NoFileHandles> noHandles;
  struct Case {
    const char* what;
    std::function<void()> spoil, mend;
  } cases[] = {
      {"the slot's file replaced by a folder", [&] { fs::remove(slot2), fs::create_directories(slot2 / "x"); },
       [&] { fs::remove_all(slot2); }},
      {"no file handle left for the temporary file", [&] { noHandles = std::make_unique<NoFileHandles>(); },
       [&] { noHandles.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew for each case, because the case before ended with a good save in this slot. The
    // unnamed stream closes at the end of the statement, so the text is on disk before spoil runs.
    std::ofstream(slot2, std::ios::binary) << old;
    c.spoil();
    std::vector<int> sounds = clickSlot(2);
    // Handles must be back before the checks below, which list the folder and read the file. In
    // the folder case the pointer is already null and this does nothing.
    noHandles.reset();
    EXPECT_EQ(sounds, std::vector<int>{g.sounds[kSoundError]}) << "the refusal, never the save sound";
    EXPECT_EQ(g.saveFailedSlot, 2);
    EXPECT_EQ(g.clearBonus[1], 10000);
    EXPECT_TRUE(panelShows(g.saveFailedImage, 2));
    EXPECT_TRUE(leftovers(run.workdir, "SAVEDATA2.DAT").empty()) << "no half-written file left";
    EXPECT_EQ(g.saveWindowActive, 1);
    // In the folder case the old file is gone by the test's own doing, so only the other case can
    // compare its text.
    if (fs::is_regular_file(slot2)) {
      EXPECT_EQ(run.readFile("SAVEDATA2.DAT"), old);
    }
    c.mend();
    // Chosen again with the way clear: saved, and the notice gives way to the saved panel.
    sounds = clickSlot(2);
    EXPECT_EQ(sounds, (std::vector<int>{g.sounds[kSoundSaveLoad], g.sounds[kSoundSaveLoad]}));
    EXPECT_EQ(g.saveFailedSlot, 0);
    EXPECT_EQ(g.clearBonus[1], 2);
    EXPECT_TRUE(panelShows(g.intermissionSavedImage, 2));
    EXPECT_EQ(run.readFile("SAVEDATA2.DAT").size(), saveText(g).size());
    // The good save left the slot number 2 here; the next case expects to find 10000 after its
    // failed save.
    g.clearBonus[1] = 10000;
  }
}

TEST_F(FailedSave, AFullDiskKeepsTheOldFileByteForByte) {
  clickSlot(3);
  const std::string saved = run.readFile("SAVEDATA3.DAT");
  // Makes the second save differ from the first; otherwise an overwritten file could still equal
  // the old one and the comparison would prove nothing.
  g.snapshot.gold = 424242;
  {
    SizeLimit full(1000);
    EXPECT_EQ(clickSlot(3), std::vector<int>{g.sounds[kSoundError]});
  }
  EXPECT_EQ(g.saveFailedSlot, 3);
  EXPECT_EQ(run.readFile("SAVEDATA3.DAT"), saved);
  EXPECT_TRUE(leftovers(run.workdir, "SAVEDATA3.DAT").empty());
  // Next goes on, and the next save window starts without the notice.
  run.click(buttons::kSaveNext);
  EXPECT_EQ(g.saveWindowActive, 0);
  EXPECT_EQ(g.saveFailedSlot, 0);
}

TEST_F(FailedSave, AReadOnlyFolderFailsTheSave) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  fs::permissions(run.workdir, fs::perms::owner_write, fs::perm_options::remove);
  std::vector<int> sounds = clickSlot(1);
  // Write permission returns before the checks, so a failed expectation cannot leave the folder
  // read-only.
  fs::permissions(run.workdir, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(sounds, std::vector<int>{g.sounds[kSoundError]});
  EXPECT_EQ(g.saveFailedSlot, 1);
  EXPECT_FALSE(fs::exists(run.workdir / "SAVEDATA1.DAT"));
}

} // namespace
