// Sounds on the headless platform: simulated plays on the virtual clock, lengths from the file headers, volumes.
#include <cstdio>
#include <vector>

#include "tests/platform/PlatformFixture.h"

namespace {

// Builds small WAV and Ogg files byte by byte and checks how long the platform reports them as
// playing. The put and tag helpers append little-endian numbers and four-character marks to a byte
// vector, wav and ogg assemble whole files from them, and save writes the result where the tests
// load it. Time passes only on the headless clock, so play lengths are checked to the millisecond.
// The later tests cover loops, overlapping plays, the call log and volume.
void put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void put16(std::vector<unsigned char>& b, uint32_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}

// Takes four bytes whatever the text, so a three-letter literal also contributes its terminating
// zero.
void tag(std::vector<unsigned char>& b, const char* four) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(four[i]));
}

void save(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  // ASSERT_NE needs a void function and returns only from this helper; the calling test goes on
  // after a failure.
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// 8 kHz mono 8-bit silence of `ms` milliseconds, with a chunk before fmt that the reader must skip.
std::vector<unsigned char> wav(int ms) {
  std::vector<unsigned char> b;
  uint32_t data = static_cast<uint32_t>(8 * ms);
  tag(b, "RIFF");
  // The RIFF size counts everything after itself: WAVE, the LIST chunk with three bytes and one of
  // padding, fmt and data. For 500 ms that is 48 + 4000 = 4048.
  put32(b, 4 + 8 + 3 + 1 + 8 + 16 + 8 + data);
  tag(b, "WAVE");
  tag(b, "LIST");
  put32(b, 3);
  // The literal's zero is the padding byte that follows a chunk of odd length.
  tag(b, "abc");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, 8000);
  put32(b, 8000);
  put16(b, 1);
  put16(b, 8);
  tag(b, "data");
  put32(b, data);
  // Unsigned 8-bit samples rest at 128, not 0.
  b.insert(b.end(), data, 128);
  return b;
}

void oggPage(std::vector<unsigned char>& b, uint64_t granule, const std::vector<unsigned char>& packet) {
  tag(b, "OggS");
  b.push_back(0);
  b.push_back(2);
  put32(b, static_cast<uint32_t>(granule));
  put32(b, static_cast<uint32_t>(granule >> 32));
  put32(b, 1);  // serial
  put32(b, 0);  // sequence
  put32(b, 0);  // checksum (not read)
  b.push_back(1);
  // A single lacing byte holds the packet length, so a packet must stay below 255 bytes.
  b.push_back(static_cast<unsigned char>(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
}

// The pages the length is read from: an identification header at 22050 Hz and a last page at `ms`.
std::vector<unsigned char> ogg(int ms) {
  std::vector<unsigned char> ident{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  put32(ident, 22050);
  ident.insert(ident.end(), 14, 0);
  std::vector<unsigned char> b;
  oggPage(b, 0, ident);
  oggPage(b, 1000, std::vector<unsigned char>(40, 7));
  // The granule counts samples: 22050 * 2500 / 1000 = 55125 for 2500 ms. A reader that stopped at
  // the page before, with granule 1000, would get only about 45 ms.
  oggPage(b, static_cast<uint64_t>(22050) * ms / 1000, std::vector<unsigned char>(40, 7));
  return b;
}

} // namespace

TEST_F(PlatformTest, OncePlaysLastTheFileLengthOnTheVirtualClock) {
  save(file("short.wav"), wav(500));
  save(file("theme.ogg"), ogg(2500));
  // No readable header: the sound still loads and counts as 1000 ms long.
  save(file("odd.wav"), {'n', 'o', 'p', 'e'});
  struct Case {
    const char* name;
    int lengthMs;
  } cases[] = {{"short.wav", 500}, {"theme.ogg", 2500}, {"odd.wav", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int h = LoadSound(file(c.name).c_str(), 3, -1);
    ASSERT_GT(h, 0);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    PlaySoundHandle(h, 1, 1);
    EXPECT_NE(IsSoundPlaying(h), 0);
    // One millisecond short of the end it still plays; the sleep below moves the same clock over
    // the last one.
    headless::Advance(c.lengthMs - 1);
    EXPECT_NE(IsSoundPlaying(h), 0);
    SleepMilliseconds(1);
    EXPECT_EQ(IsSoundPlaying(h), 0);
  }
  EXPECT_EQ(LoadSound(file("missing.wav").c_str(), 3, -1), -1);
}

TEST_F(PlatformTest, LoopsPlayUntilStoppedAndStopEndsEveryPlay) {
  save(file("short.wav"), wav(500));
  headless::SetLogging(true);
  int h = LoadSound(file("short.wav").c_str(), 3, -1);
  PlaySoundHandle(h, 3, 1);
  headless::Advance(60000);
  EXPECT_NE(IsSoundPlaying(h), 0);
  PlaySoundHandle(h, 1, 1);
  PlaySoundHandle(h, 1, 1);
  PlaySoundHandle(h, 1, 1);  // a fourth play restarts the oldest, the loop
  // Longer than the 500 ms file, so the three single plays are over and only a surviving loop
  // could still sound.
  headless::Advance(600);
  EXPECT_EQ(IsSoundPlaying(h), 0);
  PlaySoundHandle(h, 3, 1);
  PlaySoundHandle(h, 1, 1);
  StopSoundHandle(h);
  EXPECT_EQ(IsSoundPlaying(h), 0);
  EXPECT_EQ(PlaySoundHandle(-1, 1, 1), -1);
  EXPECT_EQ(IsSoundPlaying(0), 0);

  std::vector<headless::Op> ops;
  for (const headless::Call& c : headless::Calls()) {
    ops.push_back(c.op);
    EXPECT_EQ(headless::HandleSource(c.handle), file("short.wav"));
  }
  using headless::Op;
  EXPECT_EQ(ops, (std::vector<Op>{Op::PlaySound, Op::PlaySound, Op::PlaySound, Op::PlaySound, Op::PlaySound,
                                  Op::PlaySound, Op::StopSound}));  // the bad handle left no entry
  EXPECT_EQ(headless::Calls()[0].a, 3);  // the mode
}

TEST_F(PlatformTest, VolumeIsClampedAndMappedToTheMixer) {
  save(file("short.wav"), wav(100));
  int h = LoadSound(file("short.wav").c_str(), 3, -1);
  EXPECT_EQ(headless::SoundVolume(h), 128);
  struct Case {
    // The range 0 to 255 maps onto 0 to 128, rounded down: 128 * 128 / 255 = 64.25 gives 64.
    // Values outside it are clamped first.
    int given, mixer;
  } cases[] = {{-5, 0}, {0, 0}, {128, 64}, {255, 128}, {1000, 128}};
  for (const Case& c : cases) {
    SetSoundVolume(c.given, h);
    EXPECT_EQ(headless::SoundVolume(h), c.mixer) << c.given;
  }
  EXPECT_EQ(SetSoundVolume(100, -1), -1);
}
