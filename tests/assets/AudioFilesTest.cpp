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

// Checks the generated audio by decoding it independently of the game: sound effects go through a
// small WAV parser, music through libvorbisfile. Both parameterised tests find their files under
// dataDir(), where a compiled-in KELMORA_DATA_DIR takes precedence over the environment variable;
// with neither, the path is empty and the tests skip. Each test first settles format and length,
// then works on the decoded samples to judge loudness, clipping and how the sound ends or loops.
std::string dataDir() {
#ifdef KELMORA_DATA_DIR
  return KELMORA_DATA_DIR;
#else
  const char* env = std::getenv("KELMORA_DATA_DIR");
  return env ? env : "";
#endif
}

// A file that cannot be opened yields an empty vector, which the caller reports as missing.
std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The top byte is widened to unsigned before its shift, because a value of 0x80 or more shifted by
// 24 does not fit a signed int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Wav {
  bool ok = false;
  std::string why;
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;  // interleaved
  // The samples of all channels are counted together, so 88200 stereo samples at 44100 Hz make one
  // second. A header that was never filled in gives 0 instead of a division by zero.
  double seconds() const { return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0.0; }
};

// Walks the RIFF chunks: "fmt " must say 16-bit PCM and "data" must lie inside the file.
Wav parseWav(const std::vector<uint8_t>& f) {
  // ok stays false until a data chunk has been read, and every earlier return leaves its reason in
  // why.
  Wav w;
  // The length test comes first, so the tag comparisons and the size read below stay within the
  // 12-byte header.
  if (f.size() < 12 || std::memcmp(f.data(), "RIFF", 4) != 0 || std::memcmp(f.data() + 8, "WAVE", 4) != 0) {
    w.why = "not RIFF/WAVE";
    return w;
  }
  // The RIFF size leaves out its own 8-byte tag and length field: a 1044-byte file must state
  // 1036.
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
    // Sixteen bytes of body cover every field read here, the last being bits at offsets 22 and 23.
    // A shorter fmt chunk is skipped, so a data chunk after it is reported as coming before fmt.
    if (std::memcmp(c, "fmt ", 4) == 0 && len >= 16) {
      if (le16(c + 8) != 1) {
        w.why = "not PCM";
        return w;
      }
      w.channels = le16(c + 10);
      w.rate = static_cast<int>(le32(c + 12));
      w.bits = le16(c + 22);
      // For 16-bit mono at 22050 Hz the byte rate must be 44100 and the block align 2.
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
      // Two bytes per sample are assumed whatever bits says; the test checks for 16 itself.
      w.samples.resize(len / 2);
      for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = static_cast<int16_t>(le16(c + 8 + 2 * i));
      w.ok = true;
      return w;
    }
    // Chunks are padded to an even length and the pad byte is not counted in len, so a 5-byte body
    // advances pos by 8 + 5 + 1 = 14.
    pos += 8 + len + (len & 1);
  }
  w.why = haveFmt ? "no data chunk" : "no fmt chunk";
  return w;
}

struct SoundCase {
  const char* file;
  double maxSeconds;
  bool brief = false;  // over in a tenth of a second: a 400 ms window reads it quieter than it is heard
};

const SoundCase kSounds[] = {
    {"hit", 0.25, true},  {"levelup", 1.5},   {"error", 0.8},      {"tekkyo", 1.0},      {"yarare", 1.2},
    {"syutugen", 2.0},    {"setti", 0.6, true}, {"kanyu", 1.5},    {"gameover", 5.0},    {"go_to_next", 2.0},
    {"life_minus", 1.2},  {"menu_open", 0.8}, {"save_load", 1.5},  {"click", 0.2, true}, {"jokyo", 1.6},
};
const char* const kTracks[] = {"pua", "densi", "nobinobi", "kaiwa", "title"};

Wav loadSound(const char* name) { return parseWav(readFile(dataDir() + "/sound/" + name + ".wav")); }

// Loudness as a broadcast meter reads it (K-weighted, in LUFS), per channel of float samples; a mono file counts
// on both speakers, as it is played.
struct Meter {
  int rate = 44100;
  std::vector<double> power;  // weighted power per frame, all speakers summed

  Meter(const std::vector<std::vector<float>>& channels, int sampleRate, size_t silenceAfter) : rate(sampleRate) {
    const double pi = 3.14159265358979323846;
    const size_t n = channels.empty() ? 0 : channels[0].size();
    power.assign(n + silenceAfter, 0.0);
    for (const std::vector<float>& ch : channels) {
      // High shelf +4 dB above about 1.7 kHz, then a high pass at about 38 Hz.
      double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
      const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
      double d = 1.0 + k / q + k * k;
      const double s0 = (vh + vb * k / q + k * k) / d, s1 = 2.0 * (k * k - vh) / d, s2 = (vh - vb * k / q + k * k) / d;
      const double sa1 = 2.0 * (k * k - 1.0) / d, sa2 = (1.0 - k / q + k * k) / d;
      k = std::tan(pi * 38.13547087602444 / rate);
      q = 0.5003270373238773;
      d = 1.0 + k / q + k * k;
      const double ha1 = 2.0 * (k * k - 1.0) / d, ha2 = (1.0 - k / q + k * k) / d;
      double x1 = 0, x2 = 0, y1 = 0, y2 = 0, z1 = 0, z2 = 0;
      const double speakers = channels.size() == 1 ? 2.0 : 1.0;
      for (size_t i = 0; i < n + silenceAfter; ++i) {
        const double x = i < n ? ch[i] : 0.0;
        const double y = s0 * x + s1 * x1 + s2 * x2 - sa1 * y1 - sa2 * y2;
        const double z = y - 2.0 * y1 + y2 - ha1 * z1 - ha2 * z2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        z2 = z1;
        z1 = z;
        power[i] += speakers * z * z;
      }
    }
  }
  static double lufs(double meanPower) { return -0.691 + 10.0 * std::log10(std::max(meanPower, 1e-20)); }
  size_t window() const { return static_cast<size_t>(rate) * 4 / 10; }
  double blockPower(size_t start) const {
    double s = 0.0;
    for (size_t i = start; i < start + window() && i < power.size(); ++i) s += power[i];
    return s / static_cast<double>(window());
  }
  // The loudest 400 ms, in steps of 10 ms.
  double loudest() const {
    double best = 0.0;
    for (size_t start = 0; start < power.size(); start += static_cast<size_t>(rate) / 100) best = std::max(best, blockPower(start));
    return lufs(best);
  }
  // Gated over the whole: 400 ms blocks every 100 ms, less those under -70 LUFS and then those 10 LU under the rest.
  double integrated() const {
    std::vector<double> blocks;
    for (size_t start = 0; start + window() <= power.size(); start += window() / 4) blocks.push_back(blockPower(start));
    auto mean = [&](double gate) {
      double s = 0.0;
      int count = 0;
      for (double b : blocks)
        if (lufs(b) > gate) s += b, ++count;
      return count ? s / count : 0.0;
    };
    return lufs(mean(std::max(-70.0, lufs(mean(-70.0)) - 10.0)));
  }
};

std::vector<std::vector<float>> channelsOf(const Wav& w) {
  std::vector<std::vector<float>> ch(static_cast<size_t>(w.channels));
  for (size_t i = 0; i < w.samples.size(); ++i) ch[i % ch.size()].push_back(w.samples[i] / 32768.0f);
  return ch;
}

// GoogleTest finds this overload by argument lookup and prints the file name in place of the
// struct's raw bytes.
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
    // The magnitude is held in an int because that of -32768 does not fit in 16 bits.
    int a = std::abs(static_cast<int>(s));
    peak = std::max(peak, a);
    if (a >= 32767) ++railed;
  }
  EXPECT_GT(peak, 3000) << "practically silent";
  EXPECT_EQ(railed, 0u) << "clipped samples";
  // Ends on silence, so the sound stops without a click.
  EXPECT_LT(std::abs(static_cast<int>(w.samples.back())), 200);
}

// No offset from zero (it would thump at the start and the end and eat headroom), and a ring that has died away by
// the end rather than being faded off half-way.
TEST_P(SoundFile, HasNoOffsetAndEndsOnItsDecayedTail) {
  if (dataDir().empty()) GTEST_SKIP() << "KELMORA_DATA_DIR not set";
  const Wav w = loadSound(GetParam().file);
  ASSERT_TRUE(w.ok) << w.why;
  double sum = 0.0;
  int peak = 1;
  for (int16_t s : w.samples) {
    sum += s;
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  const double offsetDb = 20.0 * std::log10(std::max(std::fabs(sum / static_cast<double>(w.samples.size())), 1e-3) / 32768.0);
  EXPECT_LT(offsetDb, -60.0) << "offset from zero, dBFS";
  const size_t last20ms = static_cast<size_t>(w.rate / 50 * w.channels);
  int tail = 0;
  for (size_t i = w.samples.size() - std::min(last20ms, w.samples.size()); i < w.samples.size(); ++i)
    tail = std::max(tail, std::abs(static_cast<int>(w.samples[i])));
  EXPECT_LT(20.0 * std::log10(std::max(tail, 1) / static_cast<double>(peak)), -40.0) << "dB under the peak in the last 20 ms";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.file); });

// Reads n frames from the current position as floats, channel-interleaved.
std::vector<float> readFrames(OggVorbis_File& vf, int channels, long n) {
  std::vector<float> out;
  while (n > 0) {
    float** pcm = nullptr;
    int section = 0;
    // The decoder may return fewer frames than asked for, so the loop counts down by what it got.
    // It hands back one array per channel, which is interleaved below.
    long got = ov_read_float(&vf, &pcm, static_cast<int>(std::min<long>(n, 4096)), &section);
    // Zero means the end of the stream and a negative value an error. Either leaves the result
    // short, which the caller's length check catches.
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
  // vi points into the decoder's state, so channels and rate were copied out before this call
  // releases it.
  ov_clear(&vf);
  ASSERT_EQ(pcm.size(), static_cast<size_t>(total) * channels) << "decoded length differs from the stated one";

  // Across the seam (last frame to first) the signal moves no more than between neighbouring frames
  // within 50 ms on either side of it.
  const long window = rate / 20;
  const long frames = static_cast<long>(total);
  auto at = [&](long frame, int ch) { return pcm[static_cast<size_t>(frame * channels + ch)]; };
  for (int ch = 0; ch < channels; ++ch) {
    float largestStep = 0.0f;
    // Each pass measures one step after the start and one before the end. At i = 1 these are
    // frames 0 to 1 and the last two frames; the seam itself is left out.
    for (long i = 1; i < window; ++i) {
      largestStep = std::max(largestStep, std::fabs(at(i, ch) - at(i - 1, ch)));
      largestStep = std::max(largestStep, std::fabs(at(frames - i, ch) - at(frames - i - 1, ch)));
    }
    float jump = std::fabs(at(0, ch) - at(frames - 1, ch));
    // The floor of 0.02 keeps quiet passages from failing on tiny steps: a largest step of 0.01
    // would allow just 0.015, while 0.1 allows 0.15.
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
  // This is the root mean square over all channels, so a single loud peak in a nearly silent track
  // does not pass.
  EXPECT_GT(std::sqrt(sum / static_cast<double>(pcm.size())), 0.03) << "too quiet";
}

INSTANTIATE_TEST_SUITE_P(Music, MusicFile, ::testing::ValuesIn(kTracks),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

std::vector<std::vector<float>> decodeTrack(const char* name) {
  OggVorbis_File vf;
  std::vector<std::vector<float>> ch;
  if (ov_fopen((dataDir() + "/music/" + name + ".ogg").c_str(), &vf) != 0) return ch;
  const int channels = ov_info(&vf, -1)->channels;
  const std::vector<float> pcm = readFrames(vf, channels, static_cast<long>(ov_pcm_total(&vf, -1)));
  ov_clear(&vf);
  ch.resize(static_cast<size_t>(channels));
  for (size_t i = 0; i < pcm.size(); ++i) ch[i % ch.size()].push_back(pcm[i]);
  return ch;
}

// The tracks play at one loudness, low enough to leave an effect room over them; the effects sit together just
// above them, each over its loudest 400 ms, and the brief ones (a hit, a click, a thunk) a little under them but
// never lost.
TEST(Loudness, TheTracksSitTogetherAndTheEffectsJustAboveThemWithTheBriefOnesStillHeard) {
  if (dataDir().empty()) GTEST_SKIP() << "KELMORA_DATA_DIR not set";
  double music = 0.0, quietest = 0.0, loudest = -200.0;
  for (const char* name : kTracks) {
    const std::vector<std::vector<float>> ch = decodeTrack(name);
    ASSERT_FALSE(ch.empty()) << name;
    const double l = Meter(ch, 44100, 0).integrated();
    EXPECT_GE(l, -20.0) << name << " LUFS";
    EXPECT_LE(l, -18.0) << name << " LUFS";
    music += l / std::size(kTracks);
    quietest = std::min(quietest, l);
    loudest = std::max(loudest, l);
  }
  EXPECT_LE(loudest - quietest, 1.1) << "LU between the loudest and the quietest track";

  for (const SoundCase& c : kSounds) {
    const Wav w = loadSound(c.file);
    ASSERT_TRUE(w.ok) << c.file << ": " << w.why;
    const double above = Meter(channelsOf(w), w.rate, static_cast<size_t>(w.rate) * 4 / 10).loudest() - music;
    if (c.brief) {
      EXPECT_GE(above, -6.0) << c.file << ": LU over the music";
      EXPECT_LE(above, 0.0) << c.file << ": LU over the music";
    } else {
      EXPECT_GE(above, 0.5) << c.file << ": LU over the music";
      EXPECT_LE(above, 3.5) << c.file << ": LU over the music";
    }
  }
}

} // namespace
