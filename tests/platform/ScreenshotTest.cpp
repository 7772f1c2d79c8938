// The screenshot key: F12 writes the presented 800 × 600 frame as PNG into screenshots/, named by date and time,
// once per press and without a sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/FileLimits.h"
#include "tests/support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shots() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("screenshots", ec)) files.push_back(e.path());
  return files;
}

// Width and height from the PNG header.
bool pngSize(const fs::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> head(24);
  if (!in.read(reinterpret_cast<char*>(head.data()), 24)) return false;
  if (head[0] != 0x89 || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return false;
  w = head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19];
  h = head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23];
  return true;
}

TEST(Screenshot, F12WritesThePresentedFrameNamedByDateAndTimeOncePerPressWithoutASound) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  run.frames(3);
  EXPECT_TRUE(shots().empty());
  headless::SetLogging(true);
  headless::ClearCalls();
  headless::SetKey(KEY_F12, true);
  run.frames(4);  // held: one shot
  headless::SetLogging(false);
  for (const headless::Call& c : headless::Calls()) EXPECT_NE(c.op, headless::Op::PlaySound);
  std::vector<fs::path> files = shots();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                               std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
      << files[0];
  int w = 0, h = 0;
  ASSERT_TRUE(pngSize(files[0], w, h));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);

  // The picture is the frame that was presented: drawn back opaque, it gives the same pixels.
  headless::SetKey(KEY_F12, false);
  run.frames(1);
  headless::SetKey(KEY_F12, true);
  run.frames(1);
  headless::SetKey(KEY_F12, false);
  files = shots();
  ASSERT_EQ(files.size(), 2u);  // a second shot within the same second gets a name of its own
  // "…_05.png", then "…_05_2.png" or a later second: the newest name sorts last.
  const fs::path newest = *std::max_element(files.begin(), files.end());
  const int picture = LoadImageFile(newest.c_str(), 0);
  ASSERT_GT(picture, 0);
  ClearScreen();
  BlitImage(0, 0, picture, 0);
  int differing = 0;
  for (int y = 0; y < 600; y += 7)
    for (int x = 0; x < 800; x += 7)
      differing += (headless::BackBufferPixel(x, y) & 0xFFFFFF) != (headless::PresentedPixel(x, y) & 0xFFFFFF);
  EXPECT_EQ(differing, 0);
}

// One press of F12, a frame to take it and one to let go.
void pressF12(HeadlessGame& run) {
  headless::SetKey(KEY_F12, true);
  run.frames(2);
  headless::SetKey(KEY_F12, false);
  run.frames(1);
}

TEST(Screenshot, AShotThatCannotBeWrittenWholeLeavesNoFile) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  run.frames(3);
  {
    SizeLimit full(4096);  // a disk that fills up part-way through the picture
    pressF12(run);
  }
  EXPECT_TRUE(shots().empty()) << shots()[0];
  pressF12(run);  // with room again
  ASSERT_EQ(shots().size(), 1u);
  int w = 0, h = 0;
  EXPECT_TRUE(pngSize(shots()[0], w, h));
}

// Links left at the names the next shots would take, pointing out of the folder: none is written through, and the
// shot takes a name of its own.
TEST(Screenshot, NeverWritesThroughALinkAtItsName) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  run.frames(3);
  fs::create_directory("screenshots");
  const std::time_t now = std::time(nullptr);
  for (std::time_t t = now; t < now + 5; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    char name[48];
    std::strftime(name, sizeof name, "screenshots/%Y-%m-%d_%H-%M-%S.png", &local);
    fs::create_symlink(run.workdir / ("outside-" + std::to_string(t - now)), name);
  }
  pressF12(run);
  std::vector<fs::path> files = shots();
  std::vector<fs::path> pictures;
  for (const fs::path& f : files)
    if (fs::is_regular_file(fs::symlink_status(f))) pictures.push_back(f);
  EXPECT_EQ(files.size(), 6u);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(std::regex_match(pictures[0].filename().string(), std::regex(R"(.*_2\.png)"))) << pictures[0];
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(fs::exists(run.workdir / ("outside-" + std::to_string(i))));
}

}  // namespace
