// Start-up and shut-down, the window (or the headless surface) and the frame: clear, present, letterbox.
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/ShiftJis.h"

namespace plat {

State& state() {
  static State s;
  return s;
}

static SDL_Rect letterbox(int w, int h) {
  headless::Box b = headless::Letterbox(w, h);
  return SDL_Rect{b.x, b.y, b.w, b.h};
}

// The window's size in points (ww, wh) and in pixels (ow, oh); false while either is not known.
static bool windowSizes(int& ww, int& wh, int& ow, int& oh) {
  State& s = state();
  ww = wh = ow = oh = 0;
  SDL_GetWindowSize(s.window, &ww, &wh);
  // Not the renderer's output size: while the back buffer is the target, SDL reports the target's size.
#if SDL_VERSION_ATLEAST(2, 26, 0)
  SDL_GetWindowSizeInPixels(s.window, &ow, &oh);
#else
  ow = s.outputW > 0 ? s.outputW : ww;
  oh = s.outputH > 0 ? s.outputH : wh;
#endif
  return ww > 0 && wh > 0 && ow > 0 && oh > 0;
}

// The mouse in window coordinates to the game's 800 × 600; on the bars it lies outside the picture.
void mapMouse(int wx, int wy, int& gx, int& gy) {
  int ww, wh, ow, oh;
  if (!windowSizes(ww, wh, ow, oh)) return;
  headless::MapWindowPoint(wx, wy, ww, wh, ow, oh, gx, gy);
}

// A point of the picture to the window pixel showing its middle, for warping the system pointer there.
bool pictureToWindow(int gx, int gy, int& wx, int& wy) {
  int ww, wh, ow, oh;
  if (!windowSizes(ww, wh, ow, oh)) return false;
  headless::PicturePointToWindow(gx, gy, ww, wh, ow, oh, wx, wy);
  return true;
}

// Alt+Enter and F11: the desktop's own resolution, never a change of video mode.
void toggleFullscreen() {
  State& s = state();
  if (!s.window) return;
  bool full = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0;
  rememberWindowed(s.window);
  SDL_SetWindowFullscreen(s.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

static bool openWindow(State& s) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  s.sdlVideo = true;
  // Without a display SDL falls back to drivers that show nothing; a game nobody can see has no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetError("no display found");
    return false;
  }
  const WindowPlacement place = openingPlacement();
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
  if (!s.windowed || place.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int x = place.placed ? place.x : SDL_WINDOWPOS_CENTERED, y = place.placed ? place.y : SDL_WINDOWPOS_CENTERED;
  s.window = SDL_CreateWindow(s.title.c_str(), x, y, place.w, place.h, flags);
  if (!s.window) return false;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the game paces itself
  s.renderer = createRenderer(s.window);
  if (!s.renderer) return false;
  // The game's own pictures stay sharp; the letterboxed copy picks its scaling at present.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_ShowCursor(SDL_ENABLE);
  return true;
}

// Where the frame is drawn: straight into the window while it shows the picture at 1:1; into the back texture,
// scaled into the window at present, at any other size, and on a window with fewer than 32 bits a pixel (where
// blending in the window's own colours would not give the same pixels). The texture lives only while needed.
static void chooseTarget(State& s) {
  SDL_SetRenderTarget(s.renderer, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
  s.outputW = ow;
  s.outputH = oh;
  const bool direct =
      ow == kScreenW && oh == kScreenH && SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(s.window)) == 4;
  if (!direct && !s.backTexture) {
    s.backTexture =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
    s.scaleW = s.scaleH = 0;
  }
  if (direct && s.backTexture) {
    SDL_DestroyTexture(s.backTexture);
    s.backTexture = nullptr;
  }
  s.scaling = !direct && s.backTexture;
  if (s.scaling) SDL_SetRenderTarget(s.renderer, s.backTexture);
}

static bool openHeadless(State& s) {
  s.backSurface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  s.presented = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s.backSurface || !s.presented) return false;
  SDL_FillRect(s.presented, nullptr, 0xFF000000u);
  s.renderer = SDL_CreateSoftwareRenderer(s.backSurface);
  return s.renderer != nullptr;
}

// Releases what LibInitialize made, also after a start that failed half-way.
static void closeAll(State& s) {
  prefetchShutdown();
  padShutdown();
  soundShutdown();
  textShutdown();
  imagesShutdown();
  if (s.backTexture) SDL_DestroyTexture(s.backTexture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) saveWindowPlacement(s.window);
  if (s.window) SDL_DestroyWindow(s.window);
  if (s.backSurface) SDL_FreeSurface(s.backSurface);
  if (s.presented) SDL_FreeSurface(s.presented);
  s.backTexture = nullptr;
  s.renderer = nullptr;
  s.window = nullptr;
  s.backSurface = nullptr;
  s.presented = nullptr;
  TTF_Quit();
  IMG_Quit();
  if (s.sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  s.sdlVideo = false;
  s.resources.assign(1, Resource{});
  s.blendMode = 0;
  s.blendValue = 255;
  s.mouseButtons = 0;
  s.heldButtons = 0;
  s.tappedButtons = 0;
  for (bool& k : s.keys) k = false;
  for (bool& k : s.heldKeys) k = false;
  for (bool& k : s.tappedKeys) k = false;
  s.closing = false;
  s.wheelPending = 0;
  s.drawingMuted = s.screenshotRequested = false;
  s.outputW = s.outputH = 0;
  s.scaleW = s.scaleH = 0;
  s.scaling = false;
  s.focusLost = false;
  s.minimised = false;
  s.initialised = false;
}

void flushBackBuffer() {
  State& s = state();
  if (s.renderer) SDL_RenderFlush(s.renderer);
}

} // namespace plat

namespace headless {

Box Letterbox(int w, int h) {
  Box r{0, 0, w, h};
  if (static_cast<int64_t>(w) * plat::kScreenH > static_cast<int64_t>(h) * plat::kScreenW) {
    r.w = static_cast<int>(static_cast<int64_t>(h) * plat::kScreenW / plat::kScreenH);
    r.x = (w - r.w) / 2;
  } else {
    r.h = static_cast<int>(static_cast<int64_t>(w) * plat::kScreenH / plat::kScreenW);
    r.y = (h - r.h) / 2;
  }
  return r;
}

static int floorToInt(double v) { return static_cast<int>(std::floor(v)); }

void PicturePointToWindow(int gx, int gy, int windowW, int windowH, int drawableW, int drawableH, int& wx, int& wy) {
  if (windowW <= 0 || windowH <= 0 || drawableW <= 0 || drawableH <= 0) return;
  Box box = Letterbox(drawableW, drawableH);
  double px = box.x + (gx + 0.5) * box.w / plat::kScreenW, py = box.y + (gy + 0.5) * box.h / plat::kScreenH;
  wx = floorToInt(px * windowW / drawableW);
  wy = floorToInt(py * windowH / drawableH);
}

void MapWindowPoint(int wx, int wy, int windowW, int windowH, int drawableW, int drawableH, int& gx, int& gy) {
  if (windowW <= 0 || windowH <= 0 || drawableW <= 0 || drawableH <= 0) return;
  Box box = Letterbox(drawableW, drawableH);
  if (box.w <= 0 || box.h <= 0) return;
  // The centre of the window pixel, in drawable pixels, then into the picture: the same point the scaled copy
  // samples, so the pixel under the cursor is the one the game hit-tests.
  double px = (wx + 0.5) * drawableW / windowW, py = (wy + 0.5) * drawableH / windowH;
  gx = floorToInt((px - box.x) * plat::kScreenW / box.w);
  gy = floorToInt((py - box.y) * plat::kScreenH / box.h);
}

bool WholeScale(int drawableW, int drawableH) {
  Box box = Letterbox(drawableW, drawableH);
  return box.w >= plat::kScreenW && box.w % plat::kScreenW == 0 && box.h % plat::kScreenH == 0 &&
         box.w / plat::kScreenW == box.h / plat::kScreenH;
}

} // namespace headless

using namespace plat;

int SetWindowTitle(const char* text) {
  State& s = state();
  std::string utf8;
  if (text) toUtf8(text, std::strlen(text), utf8);
  s.title = utf8;
  if (s.window) SDL_SetWindowTitle(s.window, s.title.c_str());
  return 0;
}

// The picture is always 800 × 600; the colour depth and refresh rate are the machine's.
int SetScreenMode(int width, int height, int colourBits, int refreshRate) { return 0; }

int ChangeWindowMode(int windowed) {
  state().windowed = windowed != 0;
  return 0;
}

int SetLogEnabled(int enabled) { return 0; }

int LibInitialize() {
  State& s = state();
  if (s.initialised) return 0;
  s.initialised = true;
  s.presentedFrames = 0;
  bool ok = s.headless ? openHeadless(s) : openWindow(s);
  if (ok) ok = TTF_Init() == 0;
  if (!ok) {
    noteStartFailure(SDL_GetError());
    closeAll(s);
    return -1;
  }
  IMG_Init(IMG_INIT_PNG);
  padInit();
  clockStart();
  randomSeed(s.headless ? s.options.seed : static_cast<uint64_t>(realNowMs()) ^ SDL_GetPerformanceCounter());
  s.audioOpen = (!s.headless || s.options.audioDevice) && soundInit();
  ClearScreen();
  return 0;
}

int LibShutdown() {
  State& s = state();
  if (!s.initialised) return 0;
  closeAll(s);
  return 0;
}

int PumpMessages() {
  State& s = state();
  if (!s.headless && s.initialised) inputPump();
  else if (s.headless) {
    s.mouseButtons = takeButtons(s, s.heldButtons);
    takeKeys(s, s.heldKeys);
    padPump(s);
  }
  return s.closing ? -1 : 0;
}

int SetRenderTarget(int target) {
  State& s = state();
  if (target != -2 || !s.renderer) return -1;
  if (s.window) chooseTarget(s);
  return 0;
}

// The frame's one clear; in a window it also picks where the frame is drawn, for the size the window has now.
int ClearScreen() {
  State& s = state();
  if (!s.renderer) return -1;
  if (s.window) chooseTarget(s);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  return 0;
}

int PresentFrame() {
  State& s = state();
  if (!s.renderer) return -1;
  writeRequestedScreenshot();
  ++s.presentedFrames;
  if (s.headless) {
    SDL_RenderFlush(s.renderer);
    std::memcpy(s.presented->pixels, s.backSurface->pixels, static_cast<size_t>(s.backSurface->pitch) * kScreenH);
    return 0;
  }
  if (s.scaling) {
    int ow = 0, oh = 0;
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
    s.outputW = ow;
    s.outputH = oh;
    if (ow != s.scaleW || oh != s.scaleH) {
      // Whole scales stay pixel-sharp; any other scale would make uneven pixels, so it is smoothed.
      SDL_SetTextureScaleMode(s.backTexture,
                              headless::WholeScale(ow, oh) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      s.scaleW = ow;
      s.scaleH = oh;
    }
    // Only the bars beside the picture need black: the picture covers the rest.
    SDL_Rect box = letterbox(ow, oh);
    SDL_Rect bars[2] = {{0, 0, box.x, oh}, {box.x + box.w, 0, ow - box.x - box.w, oh}};
    if (box.w == ow) {
      bars[0] = SDL_Rect{0, 0, ow, box.y};
      bars[1] = SDL_Rect{0, box.y + box.h, ow, oh - box.y - box.h};
    }
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderFillRects(s.renderer, bars, 2);
    SDL_SetTextureBlendMode(s.backTexture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(s.renderer, s.backTexture, nullptr, &box);
  }
  SDL_RenderPresent(s.renderer);
  return 0;
}

int SetCursorVisible(int visible) {
  padCursorWanted(state(), visible != 0);
  return 0;
}
