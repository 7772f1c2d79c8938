// The cost of a busy headless frame: a full-screen background, 500 sprite blits (some blended, mirrored or
// rotated), a few shapes and 30 strings of text, then present.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

namespace {

struct Scene {
  int background = -1;
  int sprites[64] = {};
};

// A sheet of 64 cells of 32 × 32 with some transparent corners, drawn with the platform itself.
Scene makeScene(const std::string& dir) {
  Scene s;
  ClearScreen();
  for (int i = 0; i < 64; ++i)
    DrawCircleShape(16 + 32 * (i % 8), 16 + 32 * (i / 8), 14, MakeColor(40 * (i % 6), 30 * (i / 8), 200), 1);
  PresentFrame();
  std::string path = dir + "/sheet.png";
  headless::SavePresentedPng(path.c_str());
  s.background = LoadImageFile(path.c_str(), 0);
  int blank = CreateBlankImage(32, 32, 0);  // a fully transparent sprite, blended like the real ones
  for (int i = 0; i < 64; ++i)
    s.sprites[i] = i % 8 == 7 ? blank : CutSubImage(32 * (i % 8), 32 * (i / 8), 32, 32, s.background);
  return s;
}

void BM_HeadlessFrame(benchmark::State& st) {
  std::string dir = (std::filesystem::temp_directory_path() / "kelmora-bench-platform").string();
  std::filesystem::create_directories(dir);
  headless::UseHeadless(headless::Options{});
  LibInitialize();
  Scene scene = makeScene(dir);
  SetTextFace("\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", -1);
  SetTextSize(15);
  for (auto _ : st) {
    ClearScreen();
    BlitImage(0, 0, scene.background, 1);
    for (int i = 0; i < 500; ++i) {
      int h = scene.sprites[i % 64], x = (i * 37) % 770, y = (i * 53) % 570;
      if (i % 10 == 0) {
        SetBlend(1, 128);
        BlitImage(x, y, h, 1);
        SetBlend(0, 0);
      } else if (i % 10 == 1) {
        BlitImageMirrored(x, y, h, 1);
      } else if (i % 25 == 2) {
        BlitImageRotated(x + 16, y + 16, 1.0, 0.7, h, 1, 0);
      } else {
        BlitImage(x, y, h, 1);
      }
    }
    for (int i = 0; i < 10; ++i) DrawRectangle(620, 20 + 40 * i, 780, 50 + 40 * i, MakeColor(20, 20, 60), 1);
    DrawCircleShape(300, 300, 96, MakeColor(255, 255, 255), 0);
    for (int i = 0; i < 30; ++i) DrawTextFormat(630, 20 * i, MakeColor(255, 255, 255), "gold %d", 100 + i);
    PresentFrame();
  }
  LibShutdown();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

} // namespace
