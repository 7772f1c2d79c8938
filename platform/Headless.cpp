// The headless face's controls: mode, injected input, the virtual clock, the presented pictures and the call logs.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "platform/PlatformState.h"

namespace plat {
int textRenders();
void flushBackBuffer();
}

using namespace plat;

namespace headless {

// Switches Clock.cpp to virtual time unless options.realtime is set. The call log starts empty and
// off, but held input, the wheel and the virtual time carry over from before.
void UseHeadless(const Options& options) {
  State& s = state();
  s.headless = true;
  s.options = options;
  s.closing = false;
  s.logging = false;
  s.calls.clear();
}

void UseWindow() { state().headless = false; }

bool Active() { return state().headless; }

void SetMouse(int x, int y) {
  State& s = state();
  // A mouse that stays where it was leaves the pointer to the pad that moved it last.
  if (s.pad.pointer && x == s.systemMouseX && y == s.systemMouseY) return;
  s.systemMouseX = x;
  s.systemMouseY = y;
  s.mouseX = x;
  s.mouseY = y;
  padMouseMoved(s);
}

// Bits 0, 1 and 2 are left, right and middle, giving the masks 1, 2 and 4 that inputPump builds.
void SetMouseButton(int bit, bool down) {
  if (bit < 0 || bit > 2) return;
  State& s = state();
  s.heldButtons = down ? s.heldButtons | 1 << bit : s.heldButtons & ~(1 << bit);
  if (down) notePress(s, 1 << bit);
  // A press shows at once; one let go before the next pump still shows until that pump, as in the window.
  s.mouseButtons = s.heldButtons | s.tappedButtons;
}

void SetKey(int code, bool down) {
  if (code < 0 || code >= 256) return;
  State& s = state();
  s.heldKeys[code] = down;
  // A press and a release show at once (tests drive parts of a frame without a pump); a key let go before the next
  // pump still shows as held in that pump, as in the window.
  if (down) noteKeyPress(s, code);
  s.keys[code] = down;
}

// Turns add up until ReadMouseWheel takes the sum and zeroes it: 2 then -1 reads as 1.
void TurnWheel(int notches) { state().wheelPending += notches; }

void RequestClose() { state().closing = true; }

void ReleaseAll() {
  State& s = state();
  s.mouseButtons = 0;
  s.heldButtons = 0;
  s.tappedButtons = 0;
  for (bool& k : s.keys) k = false;
  for (bool& k : s.heldKeys) k = false;
  for (bool& k : s.tappedKeys) k = false;
  for (bool& k : s.padKeys) k = false;
  s.pad.held = s.pad.tapped = s.pad.shown = 0;
  s.pad.stickX = s.pad.stickY = 0;
}

void ConnectPad(bool connected) {
  State& s = state();
  s.pad.connected = connected ? 1 : 0;
  if (connected) return;
  s.pad.held = s.pad.tapped = 0;
  s.pad.stickX = s.pad.stickY = 0;
}

void SetPadButton(int button, bool down) {
  Pad& p = state().pad;
  if (p.connected == 0) return;
  p.held = down ? p.held | button : p.held & ~button;
  if (down) p.tapped |= button;
}

void SetPadStick(double x, double y) {
  Pad& p = state().pad;
  if (p.connected == 0) return;
  p.stickX = std::clamp(x, -1.0, 1.0);
  p.stickY = std::clamp(y, -1.0, 1.0);
}

int Now() { return MillisecondClock(); }

// Does nothing on the real clock, and a negative step is ignored, so time cannot run backwards
// here.
void Advance(int ms) {
  State& s = state();
  if (s.headless && !s.options.realtime && ms > 0) s.virtualMs += ms;
}

bool SavePresentedPng(const char* path) {
  const State& s = state();
  if (!path || !s.presented) return false;
  SDL_RWops* out = SDL_RWFromFile(path, "wb");
  if (!out) return false;
  const bool encoded = IMG_SavePNG_RW(s.presented, out, 0) == 0;
  // The last bytes reach the file only as it is closed: a close that fails leaves a cut picture, which goes.
  const bool closed = SDL_RWclose(out) == 0;
  if (encoded && closed) return true;
  std::remove(path);
  return false;
}

// Outside the surface the result is 0, the same as a fully transparent black pixel. The pitch
// counts bytes, so the row is found before the cast to 32-bit pixels.
static uint32_t pixelOf(const SDL_Surface* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

uint32_t PresentedPixel(int x, int y) { return pixelOf(state().presented, x, y); }

uint32_t BackBufferPixel(int x, int y) {
  flushBackBuffer();
  return pixelOf(state().backSurface, x, y);
}

int PresentedFrames() { return state().presentedFrames; }

void SetLogging(bool on) { state().logging = on; }

// This is the live log: a later logged call or ClearCalls can invalidate references into it.
const std::vector<Call>& Calls() { return state().calls; }

void ClearCalls() { state().calls.clear(); }

// A freed image keeps its entry with Kind::None, so its old handle gives an empty string.
std::string HandleSource(int handle) {
  const State& s = state();
  if (handle <= 0 || handle >= static_cast<int>(s.resources.size())) return "";
  const Resource& r = s.resources[handle];
  return r.kind == Kind::None ? "" : r.source;
}

std::string RendererName() {
  SDL_RendererInfo info;
  if (!state().renderer || SDL_GetRendererInfo(state().renderer, &info) != 0 || !info.name) return "";
  return info.name;
}

int TextRenders() { return textRenders(); }

int SoundVolume(int handle) {
  Resource* r = resource(handle, Kind::Sound);
  return r ? state().sounds[r->index].volume : -1;
}

} // namespace headless
