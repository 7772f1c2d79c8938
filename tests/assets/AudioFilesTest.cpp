// The generated sound effects and music loops, read back as the game's loaders would read them.
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string dataDir() {
#ifdef KELMORA_DATA_DIR
  return KELMORA_DATA_DIR;
#else
  const char* env = std::getenv("KELMORA_DATA_DIR");
  return env ? env : "";
#endif
}

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Wav {
  bool ok = false;
  std::string why;
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;  // interleaved
  double seconds() const { return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0.0; }
};

// Walks the RIFF chunks: "fmt " must say 16-bit PCM and "data" must lie inside the file.
Wav parseWav(const std::vector<uint8_t>& f) {
  Wav w;
  if (f.size() < 12 || std::memcmp(f.data(), "RIFF", 4) != 0 || std::memcmp(f.data() + 8, "WAVE", 4) != 0) {
    w.why = "not RIFF/WAVE";
    return w;
  }
  if (le32(f.data() + 4) + 8 != f.size()) {
    w.why = "RIFF size does not match the file";
    return w;
  }
  bool haveFmt = false;
  size_t pos = 12;
  while (pos + 8 <= f.size()) {
    const uint8_t* c = f.data() + pos;
    uint32_t len = le32(c + 4);
    if (pos + 8 + len > f.size()) {
      w.why = "chunk runs past the end";
      return w;
    }
    if (std::memcmp(c, "fmt ", 4) == 0 && len >= 16) {
      if (le16(c + 8) != 1) {
        w.why = "not PCM";
        return w;
      }
      w.channels = le16(c + 10);
      w.rate = static_cast<int>(le32(c + 12));
      w.bits = le16(c + 22);
      if (le32(c + 16) != static_cast<uint32_t>(w.rate * w.channels * w.bits / 8) || le16(c + 20) != w.channels * w.bits / 8) {
        w.why = "inconsistent byte rate or block align";
        return w;
      }
      haveFmt = true;
    } else if (std::memcmp(c, "data", 4) == 0) {
      if (!haveFmt) {
        w.why = "data before fmt";
        return w;
      }
      w.samples.resize(len / 2);
      for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = static_cast<int16_t>(le16(c + 8 + 2 * i));
      w.ok = true;
      return w;
    }
    pos += 8 + len + (len & 1);
  }
  w.why = haveFmt ? "no data chunk" : "no fmt chunk";
  return w;
}

struct SoundCase {
  const char* file;
  double maxSeconds;
};

const SoundCase kSounds[] = {
    {"hit", 0.25},        {"levelup", 1.5},   {"error", 0.8},      {"tekkyo", 1.0},    {"yarare", 1.2},
    {"syutugen", 2.0},    {"setti", 0.6},     {"kanyu", 1.5},      {"gameover", 5.0},  {"go_to_next", 2.0},
    {"life_minus", 1.2},  {"menu_open", 0.8}, {"save_load", 1.5},  {"click", 0.2},     {"jokyo", 1.6},
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }

class SoundFile : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, IsShortSixteenBitPcmThatIsHeardAndNotClipped) {
  if (dataDir().empty()) GTEST_SKIP() << "KELMORA_DATA_DIR not set";
  const SoundCase& c = GetParam();
  std::vector<uint8_t> bytes = readFile(dataDir() + "/sound/" + c.file + ".wav");
  ASSERT_FALSE(bytes.empty()) << c.file << ".wav missing";
  Wav w = parseWav(bytes);
  ASSERT_TRUE(w.ok) << w.why;
  EXPECT_EQ(w.bits, 16);
  EXPECT_TRUE(w.channels == 1 || w.channels == 2);
  EXPECT_TRUE(w.rate == 44100 || w.rate == 22050);
  EXPECT_GT(w.seconds(), 0.02);
  EXPECT_LE(w.seconds(), c.maxSeconds);

  int peak = 0;
  size_t railed = 0;
  for (int16_t s : w.samples) {
    int a = std::abs(static_cast<int>(s));
    peak = std::max(peak, a);
    if (a >= 32767) ++railed;
  }
  EXPECT_GT(peak, 3000) << "practically silent";
  EXPECT_EQ(railed, 0u) << "clipped samples";
  // Ends on silence, so the sound stops without a click.
  EXPECT_LT(std::abs(static_cast<int>(w.samples.back())), 200);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.file); });

// Reads n frames from the current position as floats, channel-interleaved.
std::vector<float> readFrames(OggVorbis_File& vf, int channels, long n) {
  std::vector<float> out;
  while (n > 0) {
    float** pcm = nullptr;
    int section = 0;
    long got = ov_read_float(&vf, &pcm, static_cast<int>(std::min<long>(n, 4096)), &section);
    if (got <= 0) break;
    for (long i = 0; i < got; ++i)
      for (int ch = 0; ch < channels; ++ch) out.push_back(pcm[ch][i]);
    n -= got;
  }
  return out;
}

class MusicFile : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicFile, IsVorbisLoopOfHalfAMinuteToNinetySecondsWithoutAJumpAtTheSeam) {
  if (dataDir().empty()) GTEST_SKIP() << "KELMORA_DATA_DIR not set";
  const std::string path = dataDir() + "/music/" + GetParam() + ".ogg";
  OggVorbis_File vf;
  ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << path << " is not Ogg Vorbis";
  vorbis_info* vi = ov_info(&vf, -1);
  ASSERT_NE(vi, nullptr);
  const int channels = vi->channels;
  const long rate = vi->rate;
  EXPECT_TRUE(channels == 1 || channels == 2);
  EXPECT_TRUE(rate == 44100 || rate == 22050);
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  const double seconds = static_cast<double>(total) / rate;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 90.0);

  std::vector<float> pcm = readFrames(vf, channels, static_cast<long>(total));
  ov_clear(&vf);
  ASSERT_EQ(pcm.size(), static_cast<size_t>(total) * channels) << "decoded length differs from the stated one";

  // Across the seam (last frame to first) the signal moves no more than between neighbouring frames
  // within 50 ms on either side of it.
  const long window = rate / 20;
  const long frames = static_cast<long>(total);
  auto at = [&](long frame, int ch) { return pcm[static_cast<size_t>(frame * channels + ch)]; };
  for (int ch = 0; ch < channels; ++ch) {
    float largestStep = 0.0f;
    for (long i = 1; i < window; ++i) {
      largestStep = std::max(largestStep, std::fabs(at(i, ch) - at(i - 1, ch)));
      largestStep = std::max(largestStep, std::fabs(at(frames - i, ch) - at(frames - i - 1, ch)));
    }
    float jump = std::fabs(at(0, ch) - at(frames - 1, ch));
    EXPECT_LE(jump, std::max(0.02f, 1.5f * largestStep)) << "channel " << ch;
  }

  // Heard throughout and never at full scale.
  float peak = 0.0f;
  double sum = 0.0;
  for (float v : pcm) {
    peak = std::max(peak, std::fabs(v));
    sum += static_cast<double>(v) * v;
  }
  EXPECT_LT(peak, 1.0f);
  EXPECT_GT(std::sqrt(sum / static_cast<double>(pcm.size())), 0.03) << "too quiet";
}

INSTANTIATE_TEST_SUITE_P(Music, MusicFile, ::testing::Values("pua", "densi", "nobinobi", "kaiwa", "title"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
