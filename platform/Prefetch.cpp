// Decoding the start-up's pictures ahead, on a thread started before the window: while SDL, the window, the
// fonts and the sounds are being set up, the pictures are already being read. LoadImageFile takes a prefetched
// picture when it comes to its file, waiting for it if the thread has not got there yet; the decoding is the
// same either way, so the images are too.
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

namespace {

struct Entry {
  std::string path;
  Picture picture;
  bool decoded = false;
  bool taken = false;
};

struct Prefetch {
  SDL_Thread* thread = nullptr;
  SDL_mutex* lock = nullptr;
  SDL_cond* ready = nullptr;  // a picture was decoded
  SDL_cond* taken = nullptr;  // a picture was taken
  std::vector<Entry> entries;  // fixed before the thread starts; only the flags and pictures change
  int waiting = 0;             // decoded and not yet taken
  bool stop = false;
};

Prefetch& prefetch() {
  static Prefetch p;
  return p;
}

// Decoded pictures waiting to be taken, at the most: enough to cover the window's making, without holding all
// of them at once.
constexpr int kAhead = 8;

int decodeAll(void*) {
  Prefetch& p = prefetch();
  for (Entry& e : p.entries) {
    SDL_LockMutex(p.lock);
    while (!p.stop && p.waiting >= kAhead) SDL_CondWait(p.taken, p.lock);
    const bool stop = p.stop;
    SDL_UnlockMutex(p.lock);
    if (stop) break;
    Picture picture = decodePicture(e.path.c_str());
    SDL_LockMutex(p.lock);
    e.picture = picture;
    e.decoded = true;
    ++p.waiting;
    SDL_CondBroadcast(p.ready);
    SDL_UnlockMutex(p.lock);
  }
  return 0;
}

}  // namespace

bool takePrefetched(const char* path, Picture& picture) {
  Prefetch& p = prefetch();
  if (!p.thread) return false;
  for (Entry& e : p.entries) {
    if (e.taken || e.path != path) continue;
    SDL_LockMutex(p.lock);
    while (!e.decoded) SDL_CondWait(p.ready, p.lock);
    e.taken = true;
    picture = e.picture;
    e.picture = Picture{};
    --p.waiting;
    SDL_CondSignal(p.taken);
    SDL_UnlockMutex(p.lock);
    return true;
  }
  return false;
}

// Waits for the thread and frees what was decoded and never loaded.
void prefetchShutdown() {
  Prefetch& p = prefetch();
  if (p.thread) {
    SDL_LockMutex(p.lock);
    p.stop = true;
    SDL_CondSignal(p.taken);
    SDL_UnlockMutex(p.lock);
    SDL_WaitThread(p.thread, nullptr);
    p.thread = nullptr;
  }
  for (Entry& e : p.entries)
    if (e.picture.surface) SDL_FreeSurface(e.picture.surface);
  p.entries.clear();
  if (p.ready) SDL_DestroyCond(p.ready);
  if (p.taken) SDL_DestroyCond(p.taken);
  if (p.lock) SDL_DestroyMutex(p.lock);
  p.ready = nullptr;
  p.taken = nullptr;
  p.lock = nullptr;
  p.waiting = 0;
  p.stop = false;
}

}  // namespace plat

using namespace plat;

int PrefetchImages(const char* const* paths, int count) {
  prefetchShutdown();
  if (!paths || count <= 0) return -1;
  Prefetch& p = prefetch();
  for (int i = 0; i < count; ++i) {
    if (!paths[i]) continue;
    Entry e;
    e.path = paths[i];
    p.entries.push_back(e);
  }
  p.lock = SDL_CreateMutex();
  p.ready = SDL_CreateCond();
  p.taken = SDL_CreateCond();
  // The PNG decoder is set up here, once, rather than by the first load on the thread and LibInitialize at once.
  IMG_Init(IMG_INIT_PNG);
  if (p.lock && p.ready && p.taken) p.thread = SDL_CreateThread(decodeAll, "picture-prefetch", nullptr);
  if (!p.thread) {
    prefetchShutdown();
    return -1;
  }
  return 0;
}
