// Music decoded while it plays. An Ogg Vorbis file is never decoded whole: each play runs on a mixer channel of
// its own, looping a short silent carrier chunk, and an effect on that channel fills the carrier's place with the
// file's samples as the mixer asks for them. The channel gives the rest as it does for any sound: volume (the
// carrier's chunk volume), pausing, halting, and being "playing" while it loops or until its length has passed.
// So the first play of a track costs the opening of its file, not the decoding of minutes of it, and a track
// holds a few kilobytes of decoder state instead of its whole PCM.
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "platform/PlatformState.h"

namespace plat {

struct Stream {
  OggVorbis_File file;
  SDL_AudioStream* convert = nullptr;  // the file's rate and channels to the device's; a plain queue when equal
  bool loop = false;
  bool ended = false;
  Uint8 silence = 0;
};

namespace {

constexpr int kCarrierBytes = 4096;

// Decodes until `len` bytes of device samples are there, or the file has ended.
int fillFrom(Stream& s, Uint8* out, int len) {
  int done = 0;
  char pcm[4096];
  while (done < len) {
    int got = SDL_AudioStreamGet(s.convert, out + done, len - done);
    if (got > 0) {
      done += got;
      continue;
    }
    if (got < 0 || s.ended) break;
    int section = 0;
    long n = ov_read(&s.file, pcm, sizeof pcm, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (n > 0) {
      if (SDL_AudioStreamPut(s.convert, pcm, static_cast<int>(n)) != 0) s.ended = true;
    } else if (n == 0 && s.loop && ov_pcm_seek(&s.file, 0) == 0) {
      continue;  // the resampler carries on across the seam
    } else if (n != OV_HOLE) {
      s.ended = true;  // the end of a once-play, or a file that stops decoding
      SDL_AudioStreamFlush(s.convert);
    }
  }
  return done;
}

void SDLCALL streamEffect(int, void* buffer, int len, void* data) {
  Stream& s = *static_cast<Stream*>(data);
  Uint8* out = static_cast<Uint8*>(buffer);
  int done = fillFrom(s, out, len);
  if (done < len) std::memset(out + done, s.silence, static_cast<size_t>(len - done));
}

}  // namespace

Stream* openStream(const char* path) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;
  Stream* s = new Stream{};
  if (ov_fopen(path, &s->file) != 0) {
    delete s;
    return nullptr;
  }
  const vorbis_info* info = ov_info(&s->file, -1);
  if (info) {
    s->convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                    format, static_cast<Uint8>(channels), frequency);
  }
  if (!s->convert) {
    ov_clear(&s->file);
    delete s;
    return nullptr;
  }
  s->silence = SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80;
  return s;
}

void closeStream(Stream* s) {
  if (!s) return;
  SDL_FreeAudioStream(s->convert);
  ov_clear(&s->file);
  delete s;
}

// Only while no channel plays the stream: the effect is the one other user of it.
bool startStream(Stream* s, int channel, bool loop) {
  if (ov_pcm_seek(&s->file, 0) != 0) return false;
  SDL_AudioStreamClear(s->convert);
  s->loop = loop;
  s->ended = false;
  return Mix_RegisterEffect(channel, streamEffect, nullptr, s) != 0;
}

Mix_Chunk* newCarrier() {
  static Uint8 silent[kCarrierBytes] = {};
  return Mix_QuickLoad_RAW(silent, kCarrierBytes);
}

}  // namespace plat
