// The generated music and effects mixed as a player hears them: the game started as usual (default volumes), its
// sounds played on SDL's disk driver, which writes the finished mix into a file as fast as it can.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/GameState.h"
#include "app/Program.h"
#include "assets/Sounds.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "tests/support/Environment.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRate = 44100;

class AudioMix : public testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("kelmora-mix-" + std::to_string(getpid()));
  fs::path output = dir / "mix.raw", previous;
  EnvironmentVariable driver{"SDL_AUDIODRIVER", "disk"}, file{"SDL_DISKAUDIOFILE", output.c_str()},
      delay{"SDL_DISKAUDIODELAY", "0"};
  Program program{};

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directory_symlink(KELMORA_DATA_DIR, dir / "date");
    previous = fs::current_path();
    fs::current_path(dir);
    headless::Options options;
    options.audioDevice = true;
    options.realtime = true;
    headless::UseHeadless(options);
    ASSERT_EQ(startProgram(program), 0);
  }
  void TearDown() override {
    if (program.game) stopProgram(program);
    fs::current_path(previous);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  size_t written() const {
    std::error_code ec;
    const auto size = fs::file_size(output, ec);
    return ec ? 0 : static_cast<size_t>(size);
  }
  // Lets the device mix `seconds` more (it runs far ahead of real time).
  void mixFor(double seconds) {
    const size_t until = written() + static_cast<size_t>(seconds * kRate) * 2 * sizeof(float);
    for (int i = 0; i < 2000 && written() < until; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
};

// Each effect in turn over each track, then all of them at once with the hits three deep, the worst pile-up a
// battle can make: the sum goes far past full scale there, and no sample of the mix reaches it.
TEST_F(AudioMix, EveryEffectOverEveryTrackAtTheDefaultVolumesStaysUnderFullScale) {
  GameState& g = *program.game;
  ASSERT_EQ(g.musicVolume, 10);
  ASSERT_EQ(g.soundVolume, 10);
  ASSERT_EQ(headless::SoundVolume(g.music[kMusicBattle]), 128);
  ASSERT_EQ(headless::SoundVolume(g.sounds[kSoundHit]), 128);
  for (int track = 0; track < kMusicTracks; ++track) {
    PlaySoundHandle(g.music[track], 3, 1);
    mixFor(0.3);
    for (int effect = 0; effect < kSoundEffects; ++effect) {
      PlaySoundHandle(g.sounds[effect], 1, 1);
      mixFor(0.35);
    }
    for (int effect = 0; effect < kSoundEffects; ++effect) PlaySoundHandle(g.sounds[effect], 1, 1);
    PlaySoundHandle(g.sounds[kSoundHit], 1, 1);
    PlaySoundHandle(g.sounds[kSoundHit], 1, 1);
    mixFor(1.5);
    StopSoundHandle(g.music[track]);
    for (int effect = 0; effect < kSoundEffects; ++effect) StopSoundHandle(g.sounds[effect]);
  }
  stopProgram(program);  // closes the device: the file is complete

  std::ifstream in(output, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> mix(bytes.size() / sizeof(float));
  if (!mix.empty()) std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
  ASSERT_GT(mix.size(), static_cast<size_t>(kMusicTracks * 7 * kRate * 2)) << "the device mixed less than was played";
  size_t clamped = 0;
  float peak = 0.0f;
  for (float v : mix) {
    ASSERT_TRUE(std::isfinite(v));
    if (std::fabs(v) >= 1.0f) ++clamped;
    peak = std::max(peak, std::fabs(v));
  }
  std::printf("clamped %zu of %zu, peak %.3f\n", clamped, mix.size(), peak);
  EXPECT_EQ(clamped, 0u) << "samples at or past full scale, of " << mix.size() << "; the loudest at " << peak;
  EXPECT_GT(peak, 0.8f) << "the pile-ups never came near full scale: the test proved nothing";
}

} // namespace
