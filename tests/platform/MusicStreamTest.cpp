// Music on a real audio device: SDL's disk driver writes what the mixer plays into a file, as fast as it can, so
// the streamed track can be compared sample for sample with the file's own decoding. The mix is in floating point
// and passes the limiter at its end untouched while it stays under full scale.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

namespace {

namespace fs = std::filesystem;
// One stereo frame as the mixer hands it to the device.
struct Frame {
  float left = 0.0f, right = 0.0f;
  bool operator==(const Frame&) const = default;
  bool silent() const { return left == 0.0f && right == 0.0f; }
};
using Frames = std::vector<Frame>;

// A quarter of a second of a rising stereo tone over a small offset (so that no frame is silent), 44.1 kHz.
bool writeTone(const fs::path& path) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, 44100, 0.4f) != 0) return false;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 7);
  std::ofstream out(path, std::ios::binary);
  auto write = [&](const ogg_page& p) {
    out.write(reinterpret_cast<const char*>(p.header), p.header_len);
    out.write(reinterpret_cast<const char*>(p.body), p.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) write(page);
  const int frames = 11025;
  float** in = vorbis_analysis_buffer(&vd, frames);
  for (int i = 0; i < frames; ++i) {
    const double t = i / 44100.0;
    in[0][i] = static_cast<float>(0.1 + 0.4 * std::sin(2 * M_PI * (300 + 800 * t) * t));
    in[1][i] = static_cast<float>(0.1 + 0.4 * std::cos(2 * M_PI * (500 + 400 * t) * t));
  }
  vorbis_analysis_wrote(&vd, frames);
  vorbis_analysis_wrote(&vd, 0);
  bool eos = false;
  while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
      ogg_stream_packetin(&os, &packet);
      while (!eos && ogg_stream_pageout(&os, &page) != 0) {
        write(page);
        eos = ogg_page_eos(&page) != 0;
      }
    }
  }
  while (ogg_stream_flush(&os, &page) != 0) write(page);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return static_cast<bool>(out);
}

// The file's 16-bit decoding as the mixer plays it at volume v of 128: each sample as a fraction of full scale,
// scaled (exactly, both factors being powers of two at the volumes used here).
Frames decodeWhole(const fs::path& path, int v) {
  Frames frames;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return frames;
  std::vector<int16_t> pcm;
  char buffer[4096];
  int section = 0;
  long n;
  while ((n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    const size_t at = pcm.size();
    pcm.resize(at + static_cast<size_t>(n) / 2);
    std::memcpy(pcm.data() + at, buffer, static_cast<size_t>(n));
  }
  ov_clear(&vf);
  auto mixed = [v](int16_t s) { return static_cast<float>(s) * (1.0f / 32768.0f) * static_cast<float>(v) * (1.0f / 128.0f); };
  for (size_t i = 0; i + 1 < pcm.size(); i += 2) frames.push_back({mixed(pcm[i]), mixed(pcm[i + 1])});
  return frames;
}

Frames readFrames(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Frames frames(bytes.size() / sizeof(Frame));
  if (!frames.empty()) std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(Frame));
  return frames;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class MusicStream : public testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("kelmora-music-" + std::to_string(getpid()));
  fs::path track = dir / "tone.ogg", output = dir / "out.raw";
  Frames expected;

  void SetUp() override {
    fs::create_directories(dir);
    ASSERT_TRUE(writeTone(track));
    expected = decodeWhole(track, 128);
    ASSERT_GT(expected.size(), 10000u);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    headless::Options options;
    options.audioDevice = true;
    options.realtime = true;  // the device plays in real time, so a freeze must last in real time too
    headless::UseHeadless(options);
    ASSERT_EQ(LibInitialize(), 0);
  }
  void TearDown() override {
    LibShutdown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Waits until the device has written `frames` more frames (it runs far ahead of real time).
  void awaitOutput(size_t frames) {
    std::error_code ec;
    const auto start = fs::exists(output) ? fs::file_size(output, ec) : 0;
    for (int i = 0; i < 500 && (fs::exists(output) ? fs::file_size(output, ec) : 0) < start + sizeof(Frame) * frames; ++i)
      sleepMs(10);
  }

  // What the device played, without the silence before, between and after the plays; `gaps` counts the silent
  // stretches between sounding ones.
  Frames played(int* gaps = nullptr) {
    LibShutdown();
    Frames all = readFrames(output), sounding;
    int runs = 0;
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].silent()) continue;
      if (!sounding.empty() && all[i - 1].silent()) ++runs;
      sounding.push_back(all[i]);
    }
    if (gaps) *gaps = runs;
    return sounding;
  }
};

TEST_F(MusicStream, ALoopStreamsTheFileAgainAndAgainAtItsVolumeThroughAPauseUntilStopped) {
  const int h = LoadSound(track.c_str(), 3, -1);
  ASSERT_GT(h, 0);
  SetSoundVolume(128, h);  // 128 of 255: the mixer's 64 of 128
  ASSERT_EQ(PlaySoundHandle(h, 3, 1), 0);
  awaitOutput(expected.size() * 3 / 2);
  headless::FreezeFor(40);  // the window away: everything pauses, then resumes where it was
  EXPECT_EQ(IsSoundPlaying(h), 1);
  awaitOutput(expected.size() * 2);
  EXPECT_EQ(IsSoundPlaying(h), 1);
  StopSoundHandle(h);
  EXPECT_EQ(IsSoundPlaying(h), 0);
  awaitOutput(1000);
  int gaps = 0;
  const Frames got = played(&gaps);
  EXPECT_EQ(gaps, 1) << "the pause left no silence, or the music broke off elsewhere";
  // The file at the volume, round after round, as far as it played.
  const Frames atVolume = decodeWhole(track, 64);
  Frames rounds;
  while (rounds.size() < got.size()) rounds.insert(rounds.end(), atVolume.begin(), atVolume.end());
  ASSERT_GT(got.size(), 3 * expected.size()) << "the device took less than three rounds of the loop";
  size_t i = 0;
  while (i < got.size() && got[i] == rounds[i]) ++i;
  EXPECT_EQ(i, got.size()) << "frame " << i << " of " << got.size() << " differs from the file's decoding";
}

TEST_F(MusicStream, AOncePlayStreamsTheFileOnceAndStopsPlayingAfterItsLength) {
  const int h = LoadSound(track.c_str(), 3, -1);
  ASSERT_EQ(PlaySoundHandle(h, 1, 1), 0);
  EXPECT_EQ(IsSoundPlaying(h), 1);
  sleepMs(400);  // the track lasts 250 ms
  EXPECT_EQ(IsSoundPlaying(h), 0);
  const Frames got = played();
  EXPECT_EQ(got, expected);
}

TEST_F(MusicStream, AFileThatDoesNotDecodePlaysSilentlyForItsLength) {
  std::ofstream(dir / "broken.ogg", std::ios::binary) << "OggS not really";
  const int h = LoadSound((dir / "broken.ogg").c_str(), 3, -1);
  ASSERT_GT(h, 0);
  ASSERT_EQ(PlaySoundHandle(h, 3, 1), 0);
  EXPECT_EQ(IsSoundPlaying(h), 1);  // simulated, as without a device
  StopSoundHandle(h);
  EXPECT_EQ(IsSoundPlaying(h), 0);
  EXPECT_TRUE(played().empty());
}

}  // namespace
