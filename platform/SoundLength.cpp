/*
 * Works out a sound's playing time in milliseconds without decoding any audio. soundLengthMs picks
 * a parser by extension, and a parser's -1 becomes one second. The WAV parser walks the chunks
 * forward to the data, while the Ogg one takes the rate from the first page and then jumps to the
 * file's end.
 */
#include "platform/SoundLength.h"

#include <strings.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace plat {

namespace {

// The top byte is widened first, as shifting 0x80 or more by 24 would run into an int's sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// A length past what an int holds is held at the largest one rather than wrapped round to a short or negative one.
int clampedMs(uint64_t ms) { return ms > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(ms); }

} // namespace

int wavLengthMs(FILE* f) {
  unsigned char head[12];
  if (std::fread(head, 1, 12, f) != 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    return -1;
  uint32_t byteRate = 0;
  unsigned char chunk[8];
  while (std::fread(chunk, 1, 8, f) == 8) {
    uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || std::fread(fmt, 1, 16, f) != 16) return -1;
      byteRate = le32(fmt + 8);
      size -= 16;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return -1;
      // 88200 bytes at 176400 a second give 500 ms; the product needs 64 bits.
      return clampedMs(static_cast<uint64_t>(size) * 1000 / byteRate);
    }
    // Chunks are padded to an even length; what is left of fmt is skipped here too.
    if (std::fseek(f, static_cast<long>(static_cast<uint64_t>(size) + (size & 1)), SEEK_CUR) != 0) return -1;
  }
  return -1;
}

int oggLengthMs(FILE* f) {
  unsigned char page[27 + 255];
  if (std::fread(page, 1, 27, f) != 27 || std::memcmp(page, "OggS", 4) != 0) return -1;
  int segments = page[26];
  if (std::fread(page + 27, 1, static_cast<size_t>(segments), f) != static_cast<size_t>(segments)) return -1;
  unsigned char ident[16];
  if (std::fread(ident, 1, 16, f) != 16 || ident[0] != 1 || std::memcmp(ident + 1, "vorbis", 6) != 0) return -1;
  uint32_t rate = le32(ident + 12);
  if (rate == 0) return -1;
  // Search the tail backwards for the last page header.
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  long size = std::ftell(f);
  // An Ogg page is at most 65307 bytes, so this tail reaches back to the last page's header.
  long tail = size < 65536 ? size : 65536;
  std::vector<unsigned char> buf(static_cast<size_t>(tail));
  if (std::fseek(f, size - tail, SEEK_SET) != 0 || std::fread(buf.data(), 1, buf.size(), f) != buf.size()) return -1;
  for (long i = tail - 27; i >= 0; --i) {
    const unsigned char* p = buf.data() + i;
    if (std::memcmp(p, "OggS", 4) != 0) continue;
    uint64_t granule = le32(p + 6) | static_cast<uint64_t>(le32(p + 10)) << 32;
    if (granule == ~0ull) continue;  // a page where no packet ends
    // Whole seconds are split off so that multiplying by 1000 cannot overflow: 66150 samples at
    // 44100 give 1 s and 22050 over, so 1500 ms.
    const uint64_t seconds = granule / rate;
    if (seconds > static_cast<uint64_t>(INT_MAX) / 1000) return INT_MAX;
    return clampedMs(seconds * 1000 + granule % rate * 1000 / rate);
  }
  return -1;
}

int soundLengthMs(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return 1000;
  size_t n = std::strlen(path);
  int ms = -1;
  if (n >= 4 && strcasecmp(path + n - 4, ".wav") == 0) ms = wavLengthMs(f);
  if (n >= 4 && strcasecmp(path + n - 4, ".ogg") == 0) ms = oggLengthMs(f);
  std::fclose(f);
  // A length of 0 is kept.
  return ms < 0 ? 1000 : ms;
}

} // namespace plat
