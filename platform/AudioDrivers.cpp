#include "platform/AudioDrivers.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <string>

namespace plat {

namespace {

void discardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

bool isServer(const char* name) { return std::strcmp(name, "pipewire") == 0 || std::strcmp(name, "pulseaudio") == 0; }

// Never chosen by the game: one writes a file, the other plays nothing.
bool isStandIn(const char* name) { return std::strcmp(name, "disk") == 0 || std::strcmp(name, "dummy") == 0; }

} // namespace

void preferSoundServers() {
  if (SDL_getenv("SDL_AUDIODRIVER")) return;
  std::string order;
  auto add = [&order](const char* name) {
    if (!order.empty()) order += ',';
    order += name;
  };
  const int count = SDL_GetNumAudioDrivers();
  for (const char* server : {"pipewire", "pulseaudio"}) {
    for (int i = 0; i < count; ++i)
      if (std::strcmp(SDL_GetAudioDriver(i), server) == 0) add(server);
  }
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDriver(i);
    if (!isServer(name) && !isStandIn(name)) add(name);
  }
  if (!order.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, order.c_str());
}

void quietAudioLibrary() {
  static bool done = false;
  if (done) return;
  done = true;
  // The mixer loads the same library later and gets this very copy, with its messages already silenced. It stays
  // loaded for the rest of the run.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(discardAlsaMessage);
}

} // namespace plat
