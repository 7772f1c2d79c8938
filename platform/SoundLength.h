#pragma once
// How long a sound file plays, from its headers alone, so that a sound simulated on the clock (no audio device, or
// not decoded yet) lasts as long as the real one. The files come from the data folder, so they are read as found.
#include <cstdio>

namespace plat {

// Length in milliseconds of a RIFF WAVE file from its fmt and data chunks, or -1.
int wavLengthMs(std::FILE* f);
// Length in milliseconds of an Ogg Vorbis file: the sample rate from the identification header, the sample count
// from the granule position of the last page. -1 if either is missing.
int oggLengthMs(std::FILE* f);
// By the file's extension; 1000 when the length cannot be told.
int soundLengthMs(const char* path);

} // namespace plat
