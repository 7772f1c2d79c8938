/*
 * Converts strings between UTF-8 and code page 932 through iconv. Null text or a failed iconv_open
 * gives an empty string.
 */
#include "story/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

std::string convert(const char* from, const char* to, const char* text) {
  std::string out;
  if (!text) return out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  char* in = const_cast<char*>(text);
  size_t inLeft = std::strlen(text);
  char buffer[256];
  while (inLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t done = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    out.append(buffer, sizeof buffer - dstLeft);
    // E2BIG only means the 256-byte buffer is full, so the loop goes on with an empty one. After
    // another error, a three-byte UTF-8 character takes three passes to skip, as its trailing
    // bytes start no character either.
    if (done == static_cast<size_t>(-1) && errno != E2BIG) {
      // Skip the byte that starts no character and go on.
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string toShiftJis(const char* utf8) { return convert("UTF-8", "CP932", utf8); }
std::string toUtf8(const char* shiftJis) { return convert("CP932", "UTF-8", shiftJis); }
