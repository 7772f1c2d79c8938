// Sounds: three plays at once per handle on mixer channels of their own, or simulated plays on the platform clock
// when there is no audio device (and always headless).
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/AudioDrivers.h"
#include "platform/MixLimiter.h"
#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/SoundLength.h"

namespace plat {

namespace {

Sound* soundOf(int handle) {
  Resource* r = resource(handle, Kind::Sound);
  return r ? &state().sounds[r->index] : nullptr;
}

int now() { return MillisecondClock(); }

// Sounds meant for the device are decoded at their first play, so start-up reads no more than file headers;
// until then, or when decoding fails, plays are simulated on the clock like the headless ones. Music is not
// decoded whole even then: it streams (MusicStream.cpp).
bool onDevice(const Sound& snd) { return snd.chunk != nullptr; }

bool deviceReady();

bool decode(Sound& snd, const char* path) {
  if (snd.chunk) return true;
  if (snd.decodeFailed || !deviceReady()) return false;
  State& s = state();
  if (snd.firstChannel < 0) {
    snd.firstChannel = s.mixChannels;
    s.mixChannels += kPlaysPerSound;
    Mix_AllocateChannels(s.mixChannels);
    for (int i = 0; i < kPlaysPerSound; ++i) Mix_Volume(snd.firstChannel + i, MIX_MAX_VOLUME);
  }
  if (snd.streamed) {
    // The first slot's decoder is opened here, so a file that does not decode is known at once.
    snd.streams[0] = openStream(path);
    if (snd.streams[0]) snd.chunk = newCarrier();
  } else {
    snd.chunk = Mix_LoadWAV(path);  // a chunk can loop and play on several channels
  }
  if (!snd.chunk) {
    snd.decodeFailed = true;
    return false;
  }
  Mix_VolumeChunk(snd.chunk, snd.volume);
  return true;
}

// On a halted channel: no mixing touches the slot's decoder. A once-play lasts the file's length.
void playStreamed(Sound& snd, int slot, int channel, bool loop, const char* path) {
  Mix_UnregisterAllEffects(channel);
  Stream*& stream = snd.streams[slot];
  if (!stream) stream = openStream(path);
  if (!stream || !startStream(stream, channel, loop)) return;
  if (loop) Mix_PlayChannel(channel, snd.chunk, -1);
  else Mix_PlayChannelTimed(channel, snd.chunk, -1, snd.lengthMs);
}

bool slotPlaying(const Sound& snd, int i) {
  if (onDevice(snd)) return Mix_Playing(snd.firstChannel + i) != 0;
  if (!snd.active[i]) return false;
  return snd.looped[i] || clockSince(now(), snd.startMs[i]) < snd.lengthMs;
}

} // namespace

namespace {

// Probing for an audio device can take longer than the rest of start-up, so it runs beside the loading; the
// device is first needed at the first play.
SDL_Thread* opener = nullptr;
int openerResult = 0;
MixLimiter limiter;

void SDLCALL limitMix(void* data, Uint8* stream, int len) {
  MixLimiter& l = *static_cast<MixLimiter*>(data);
  l.process(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)) / l.channels);
}

// The mix is summed in floating point, where a sum past full scale is kept as it is, and the limiter brings it
// back under full scale before the device's own format; summed in 16 bits it would be clamped on the way.
int openDevice(void*) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(0);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels <= MixLimiter::kMaxChannels) {
    limiter.reset(rate, channels);
    Mix_SetPostMix(limitMix, &limiter);
  }
  return 1;
}

// Waits for the device's opening, if it is still going on; true when there is a device.
bool deviceReady() {
  State& s = state();
  if (opener) {
    SDL_WaitThread(opener, &openerResult);
    opener = nullptr;
    s.audioOpen = openerResult != 0;
    s.mixChannels = 0;
  }
  return s.audioOpen;
}

}  // namespace

// Starts opening the device; audioOpen turns true once a play has waited for it and it is there.
bool soundInit() {
  quietAudioLibrary();
  preferSoundServers();
  openerResult = 0;
  opener = SDL_CreateThread(openDevice, "audio-open", nullptr);
  if (!opener) return openDevice(nullptr) != 0;
  return false;
}

void soundShutdown() {
  State& s = state();
  deviceReady();
  if (s.audioOpen) Mix_HaltChannel(-1);
  for (Sound& snd : s.sounds) {
    if (snd.chunk) Mix_FreeChunk(snd.chunk);
    for (Stream*& stream : snd.streams) closeStream(stream);
  }
  s.sounds.clear();
  if (s.audioOpen) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.audioOpen = false;
  s.mixChannels = 0;
  s.playOrder = 0;
}

} // namespace plat

using namespace plat;

int LoadSound(const char* path, int simultaneous, int unused) {
  State& s = state();
  if (!path || !s.initialised) return -1;
  Sound snd;
  if (!FileExists(path)) {
    noteMissingFolder(path);
    return -1;
  }
  snd.lengthMs = soundLengthMs(path);
  const size_t n = std::strlen(path);
  snd.streamed = n >= 4 && strcasecmp(path + n - 4, ".ogg") == 0;
  s.sounds.push_back(snd);
  return newHandle(Kind::Sound, static_cast<int>(s.sounds.size()) - 1, path);
}

int PlaySoundHandle(int handle, int mode, int fromStart) {
  Sound* snd = soundOf(handle);
  if (!snd) return -1;
  decode(*snd, state().resources[handle].source.c_str());
  logCall({.op = headless::Op::PlaySound, .handle = handle, .a = mode, .b = fromStart});
  // A free slot, else the one started longest ago.
  int slot = -1;
  for (int i = 0; i < kPlaysPerSound && slot < 0; ++i)
    if (!slotPlaying(*snd, i)) slot = i;
  if (slot < 0) {
    slot = 0;
    for (int i = 1; i < kPlaysPerSound; ++i)
      if (snd->startOrder[i] < snd->startOrder[slot]) slot = i;
  }
  bool loop = mode == 3;
  snd->active[slot] = true;
  snd->looped[slot] = loop;
  snd->startMs[slot] = now();
  snd->startOrder[slot] = ++state().playOrder;
  if (snd->chunk) {
    const int channel = snd->firstChannel + slot;
    Mix_HaltChannel(channel);
    if (snd->streamed) playStreamed(*snd, slot, channel, loop, state().resources[handle].source.c_str());
    else Mix_PlayChannel(channel, snd->chunk, loop ? -1 : 0);
  }
  return 0;
}

int StopSoundHandle(int handle) {
  Sound* snd = soundOf(handle);
  if (!snd) return -1;
  logCall({.op = headless::Op::StopSound, .handle = handle});
  for (int i = 0; i < kPlaysPerSound; ++i) {
    snd->active[i] = false;
    if (snd->chunk) Mix_HaltChannel(snd->firstChannel + i);
  }
  return 0;
}

int IsSoundPlaying(int handle) {
  Sound* snd = soundOf(handle);
  if (!snd) return 0;
  for (int i = 0; i < kPlaysPerSound; ++i)
    if (slotPlaying(*snd, i)) return 1;
  return 0;
}

int SetSoundVolume(int volume, int handle) {
  Sound* snd = soundOf(handle);
  if (!snd) return -1;
  int v = volume < 0 ? 0 : volume > 255 ? 255 : volume;
  snd->volume = v * MIX_MAX_VOLUME / 255;
  // The chunk's volume is read while mixing, so plays already running follow it too.
  if (snd->chunk) Mix_VolumeChunk(snd->chunk, snd->volume);
  return 0;
}
