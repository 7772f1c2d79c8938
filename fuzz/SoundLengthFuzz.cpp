// Any WAV or Ogg file's headers: both length readers stay inside the file and give -1 or a length, never less.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/SoundLength.h"

namespace {

int lengthOf(const uint8_t* data, size_t size, int (*reader)(std::FILE*)) {
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) std::abort();
  const int ms = reader(f);
  std::fclose(f);
  return ms;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;  // fmemopen takes no empty buffer
  if (lengthOf(data, size, plat::wavLengthMs) < -1) std::abort();
  if (lengthOf(data, size, plat::oggLengthMs) < -1) std::abort();
  return 0;
}
