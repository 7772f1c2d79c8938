// Start-up cut short by a closing window: the game is set up, but no loading step and no frame runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

TEST(Startup, AWindowClosedDuringLoadingSkipsTheImagesAndTheLoop) {
  fs::path dir = fs::temp_directory_path() / ("kelmora-startup-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_directory_symlink(KELMORA_DATA_DIR, dir / "date");
  fs::path previous = fs::current_path();
  fs::current_path(dir);
  headless::UseHeadless(headless::Options{});
  headless::ReleaseAll();
  headless::RequestClose();
  Program p{};
  ASSERT_EQ(startProgram(p), 0);
  // The game itself was set up (settings, sounds) but no loading step ran.
  EXPECT_EQ(p.game->titleActive, 1);
  EXPECT_NE(p.game->music[4], 0);
  EXPECT_EQ(p.game->backgroundImage, 0);
  EXPECT_EQ(p.game->unitInfoImages[0], 0);
  EXPECT_FALSE(stepProgram(p));
  EXPECT_EQ(headless::PresentedFrames(), 0);
  stopProgram(p);
  EXPECT_EQ(p.game, nullptr);
  fs::current_path(previous);
  fs::remove_all(dir);
  headless::UseHeadless(headless::Options{});
}

}  // namespace
