// The screenshot key's file: the 800 × 600 picture of the frame being presented, as PNG in screenshots/ of the
// working folder, named by the local date and time.
#include <SDL_image.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/ReplaceFile.h"

namespace plat {

namespace {

// "screenshots/2024-05-01_18-30-05.png"; a second shot within the same second gets "_2", "_3", ...
std::string nameFor(const char* stamp, int n) {
  char name[64];
  if (n == 1) std::snprintf(name, sizeof name, "screenshots/%s.png", stamp);
  else std::snprintf(name, sizeof name, "screenshots/%s_%d.png", stamp, n);
  return name;
}

// The frame as PNG bytes, in room for four bytes a pixel: its three, stored without any compression, would fit.
bool encodePng(SDL_Surface* shot, std::vector<char>& png) {
  png.assign(static_cast<size_t>(kScreenW) * kScreenH * 4, 0);
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  if (!out) return false;
  const bool encoded = IMG_SavePNG_RW(shot, out, 0) == 0;
  const Sint64 size = SDL_RWtell(out);
  SDL_RWclose(out);
  if (!encoded || size <= 0) return false;
  png.resize(static_cast<size_t>(size));
  return true;
}

} // namespace

// Called before the frame goes to the window: the render target still holds the game's 800 × 600 picture.
void writeRequestedScreenshot() {
  State& s = state();
  if (!s.screenshotRequested || !s.renderer) return;
  s.screenshotRequested = false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return;
  SDL_Rect all{0, 0, kScreenW, kScreenH};
  std::vector<char> png;
  const bool encoded =
      SDL_RenderReadPixels(s.renderer, &all, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
      encodePng(shot, png);
  SDL_FreeSurface(shot);
  if (!encoded) return;
  if (!makeFolder("screenshots")) return;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  // Written whole under a name nothing has, or not at all: a full disk leaves no cut picture behind.
  for (int n = 1; n < 1000; ++n)
    if (writeNewFile(nameFor(stamp, n).c_str(), png.data(), png.size()) != NewFile::NameTaken) return;
}

} // namespace plat

int RequestScreenshot() {
  plat::state().screenshotRequested = true;
  return 0;
}
