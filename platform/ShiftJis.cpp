#include "platform/ShiftJis.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

// Neither way makes more than three bytes of one: a code page 932 byte or pair is at most three UTF-8 bytes, and
// a UTF-8 character is never shorter than its code page 932 form.
void convert(iconv_t cd, const char* in, size_t length, std::string& out) {
  out.resize(length * 3 + 4);
  if (cd == reinterpret_cast<iconv_t>(-1) || !in) {
    out.clear();
    return;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in);
  size_t srcLeft = length;
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) break;  // cannot happen with the room above
    ++src;                      // EILSEQ or EINVAL: leave the byte out and go on
    --srcLeft;
  }
  out.resize(static_cast<size_t>(dst - out.data()));
}

iconv_t toUtf8Converter() {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  return cd;
}

}  // namespace

std::string toShiftJis(const char* utf8) {
  static iconv_t cd = iconv_open("CP932", "UTF-8");
  std::string out;
  convert(cd, utf8, utf8 ? std::strlen(utf8) : 0, out);
  return out;
}

std::string toUtf8(const char* shiftJis) {
  std::string out;
  convert(toUtf8Converter(), shiftJis, shiftJis ? std::strlen(shiftJis) : 0, out);
  return out;
}

void toUtf8(const char* shiftJis, size_t length, std::string& out) { convert(toUtf8Converter(), shiftJis, length, out); }
