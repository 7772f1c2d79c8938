// The screenshot key's file: the 800 × 600 picture of the frame being presented, as PNG in screenshots/ of the
// working folder, named by the local date and time.
#include <SDL_image.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

namespace {

// "screenshots/2024-05-01_18-30-05.png"; a second shot within the same second gets "_2", "_3", ...
std::filesystem::path freshName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  std::filesystem::path folder = "screenshots";
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    char name[48];
    if (n == 1) std::snprintf(name, sizeof name, "%s.png", stamp);
    else std::snprintf(name, sizeof name, "%s_%d.png", stamp, n);
    std::filesystem::path path = folder / name;
    if (!std::filesystem::exists(path, ec)) return path;
  }
  return {};
}

} // namespace

// Called before the frame goes to the window: the render target still holds the game's 800 × 600 picture.
void writeRequestedScreenshot() {
  State& s = state();
  if (!s.screenshotRequested || !s.renderer) return;
  s.screenshotRequested = false;
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::path path = freshName();
  if (path.empty()) return;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return;
  SDL_Rect all{0, 0, kScreenW, kScreenH};
  if (SDL_RenderReadPixels(s.renderer, &all, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0)
    IMG_SavePNG(shot, path.c_str());
  SDL_FreeSurface(shot);
}

} // namespace plat

int RequestScreenshot() {
  plat::state().screenshotRequested = true;
  return 0;
}
