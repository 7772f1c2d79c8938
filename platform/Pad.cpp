// Game pads: controllers taken and dropped as they are plugged in and out, the cursor their left stick and d-pad
// move, and the mouse buttons and keys their buttons stand for. The pads and the mouse share one pointer.
#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

bool pictureToWindow(int gx, int gy, int& wx, int& wy);

namespace {

constexpr double kDeadZone = 0.2;   // of the stick's reach: worn sticks rest a little off centre
constexpr double kTopSpeed = 1100;  // pixels a second at full tilt: with the ramp, 800 pixels in about 0.8 s
constexpr double kRampStart = 0.3;  // a fresh tilt starts at this share of its speed ...
constexpr double kRampMs = 200;     // ... and reaches all of it after this long
constexpr int kMaxStepMs = 100;     // a long frame moves the cursor no further than this
constexpr int kRepeatDelayMs = 350, kRepeatMs = 33;  // a held d-pad steps again after the delay, 30 times a second
constexpr double kTriggerOn = 0.5, kTriggerOff = 0.3;

struct Mapping {
  int button;
  int mouseBits;
  int keys[2];  // 0: none
};

// What each button is to the game: the mouse buttons and keys it already reads.
constexpr Mapping kMappings[] = {
    {PAD_A, 1, {0, 0}},
    {PAD_B, 2, {0, 0}},
    {PAD_X, 4, {0, 0}},
    {PAD_Y, 0, {KEY_A, KEY_P}},  // auto-advance in a story scene, the pause in a battle
    {PAD_LB, 0, {KEY_PAGEUP, 0}},
    {PAD_RB, 0, {KEY_PAGEDOWN, KEY_F}},  // the backlog down in a story scene, the speed in a battle
    {PAD_START, 0, {KEY_F1, 0}},
    {PAD_RT, 0, {KEY_SPACE, 0}},
};

constexpr struct {
  SDL_GameControllerButton button;
  int bit;
} kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PAD_A},
    {SDL_CONTROLLER_BUTTON_B, PAD_B},
    {SDL_CONTROLLER_BUTTON_X, PAD_X},
    {SDL_CONTROLLER_BUTTON_Y, PAD_Y},
    {SDL_CONTROLLER_BUTTON_BACK, PAD_BACK},
    {SDL_CONTROLLER_BUTTON_START, PAD_START},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PAD_LB},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_RB},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_RIGHT},
};

constexpr struct {
  int bit, dx, dy;
} kSteps[4] = {{PAD_UP, 0, -1}, {PAD_DOWN, 0, 1}, {PAD_LEFT, -1, 0}, {PAD_RIGHT, 1, 0}};

int bitOf(Uint8 button) {
  for (const auto& b : kButtons)
    if (b.button == button) return b.bit;
  return 0;
}

double axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  return std::clamp(SDL_GameControllerGetAxis(c, a) / 32767.0, -1.0, 1.0);
}

// The open controllers as the pump sees them: buttons held, the stick tilted furthest, the trigger.
void readControllers(Pad& p) {
  int held = 0;
  double sx = 0, sy = 0, trigger = 0;
  for (SDL_GameController* c : p.open) {
    if (!c) continue;
    for (const auto& b : kButtons)
      if (SDL_GameControllerGetButton(c, b.button)) held |= b.bit;
    const double x = axis(c, SDL_CONTROLLER_AXIS_LEFTX), y = axis(c, SDL_CONTROLLER_AXIS_LEFTY);
    if (std::hypot(x, y) > std::hypot(sx, sy)) {
      sx = x;
      sy = y;
    }
    trigger = std::max(trigger, axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  }
  p.triggerHeld = trigger > (p.triggerHeld ? kTriggerOff : kTriggerOn);
  p.held = held | (p.triggerHeld ? PAD_RT : 0);
  p.stickX = sx;
  p.stickY = sy;
}

void countOpen(Pad& p) {
  p.connected = 0;
  for (SDL_GameController* c : p.open) p.connected += c ? 1 : 0;
}

// The system pointer is hidden while the pad's cursor, drawn by the game, stands for it.
void showSystemCursor(State& s) {
  const bool shown = s.pad.cursorWanted && !s.pad.pointer;
  if (shown == s.pad.cursorShown) return;
  s.pad.cursorShown = shown;
  if (s.sdlVideo) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

// The system pointer follows the pad's cursor, so the two stay one pointer; the motions the warps come back as are
// known by their places.
void warpTo(State& s, int gx, int gy) {
  int wx = 0, wy = 0;
  if (!s.window || !pictureToWindow(gx, gy, wx, wy)) return;
  Pad& p = s.pad;
  if (p.warps > 0 && p.warpX[p.warps - 1] == wx && p.warpY[p.warps - 1] == wy) return;
  if (p.warps == kWarpEchoes) {
    std::copy(p.warpX + 1, p.warpX + kWarpEchoes, p.warpX);
    std::copy(p.warpY + 1, p.warpY + kWarpEchoes, p.warpY);
    --p.warps;
  }
  p.warpX[p.warps] = wx;
  p.warpY[p.warps] = wy;
  ++p.warps;
  SDL_WarpMouseInWindow(s.window, wx, wy);
}

// True when a motion to (wx, wy) is one of the pad's own warps coming back: it and the warps before it are done.
bool warpEcho(Pad& p, int wx, int wy) {
  for (int i = 0; i < p.warps; ++i) {
    if (p.warpX[i] != wx || p.warpY[i] != wy) continue;
    std::copy(p.warpX + i + 1, p.warpX + p.warps, p.warpX);
    std::copy(p.warpY + i + 1, p.warpY + p.warps, p.warpY);
    p.warps -= i + 1;
    return true;
  }
  return false;
}

}  // namespace

void padInit() {
  State& s = state();
  s.pad = Pad{};
  // Without the pad layer the game plays as before, with the mouse and the keys.
  if (!s.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) s.pad.layer = true;
}

void padShutdown() {
  State& s = state();
  for (SDL_GameController*& c : s.pad.open) {
    if (c) SDL_GameControllerClose(c);
    c = nullptr;
  }
  if (s.pad.layer) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  s.pad = Pad{};
  for (bool& k : s.padKeys) k = false;
}

bool padEvent(State& s, const SDL_Event& e, bool pressesCount) {
  Pad& p = s.pad;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
      if (!c) return true;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      int free = -1;
      for (int i = 0; i < kPadSlots; ++i) {
        if (p.open[i] && p.ids[i] == id) free = -2;  // already taken: SDL opened it once more
        else if (!p.open[i] && free == -1) free = i;
      }
      if (free < 0) {
        SDL_GameControllerClose(c);
      } else {
        p.open[free] = c;
        p.ids[free] = id;
      }
      countOpen(p);
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      for (int i = 0; i < kPadSlots; ++i) {
        if (p.open[i] && p.ids[i] == e.cdevice.which) {
          SDL_GameControllerClose(p.open[i]);
          p.open[i] = nullptr;
        }
      }
      countOpen(p);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (pressesCount) p.tapped |= bitOf(e.cbutton.button);
      return true;
    case SDL_MOUSEMOTION:
      if (!warpEcho(p, e.motion.x, e.motion.y)) padMouseMoved(s);
      return false;
    default:
      return false;
  }
}

void padMouseMoved(State& s) {
  s.pad.pointer = false;
  s.pad.warps = 0;
}

void padPump(State& s) {
  Pad& p = s.pad;
  const int now = MillisecondClock();
  const int dt = p.lastMs == 0 ? 0 : std::min(clockSince(now, p.lastMs), kMaxStepMs);
  p.lastMs = now == 0 ? 1 : now;
  if (!s.headless) readControllers(p);
  if (p.connected == 0) {
    p.held = p.tapped = 0;
    p.stickX = p.stickY = 0;
    p.pointer = false;
  }
  const int shown = p.held | p.tapped;
  // While the mouse has the pointer the cursor waits where the mouse is, inside the picture.
  if (!p.pointer) {
    p.x = std::clamp(s.mouseX, 0, kScreenW - 1) + 0.5;
    p.y = std::clamp(s.mouseY, 0, kScreenH - 1) + 0.5;
  }
  bool moved = false;
  const double tilt = std::hypot(p.stickX, p.stickY);
  if (tilt > kDeadZone) {
    const double t = (std::min(tilt, 1.0) - kDeadZone) / (1.0 - kDeadZone);
    p.tiltMs += dt;
    const double ramp = std::min(1.0, kRampStart + (1.0 - kRampStart) * p.tiltMs / kRampMs);
    // The square of the tilt: a small tilt creeps a pixel at a time, a full one crosses the picture.
    const double step = kTopSpeed * t * t * ramp * dt / 1000.0 / tilt;
    p.x += p.stickX * step;
    p.y += p.stickY * step;
    moved = true;
  } else {
    p.tiltMs = 0;
  }
  for (int i = 0; i < 4; ++i) {
    const int bit = kSteps[i].bit;
    int steps = 0;
    if (p.tapped & bit) {
      steps = 1;
      p.repeatMs[i] = 0;
    } else if (p.held & bit) {
      const int before = p.repeatMs[i];
      p.repeatMs[i] += dt;
      auto repeats = [](int ms) { return ms < kRepeatDelayMs ? 0 : 1 + (ms - kRepeatDelayMs) / kRepeatMs; };
      steps = repeats(p.repeatMs[i]) - repeats(before);
    }
    if (steps > 0) {
      p.x += kSteps[i].dx * steps;
      p.y += kSteps[i].dy * steps;
      moved = true;
    }
  }
  p.x = std::clamp(p.x, 0.0, kScreenW - 0.001);
  p.y = std::clamp(p.y, 0.0, kScreenH - 0.001);
  if (moved) p.pointer = true;
  if (p.pointer) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    s.mouseX = x;
    s.mouseY = y;
    if (moved) warpTo(s, x, y);
  }
  showSystemCursor(s);

  for (bool& k : s.padKeys) k = false;
  for (const Mapping& m : kMappings) {
    if (!(shown & m.button)) continue;
    s.mouseButtons |= m.mouseBits;
    for (int code : m.keys)
      if (code > 0) s.padKeys[code] = true;
  }
  p.shown = shown;
  p.tapped = 0;
}

void padCursorWanted(State& s, bool visible) {
  s.pad.cursorWanted = visible;
  s.pad.cursorShown = !(visible && !s.pad.pointer);  // forces the next call to apply it
  showSystemCursor(s);
}

}  // namespace plat

using namespace plat;

int ReadPadButtons() { return state().pad.shown; }

int ReadPadCursor(int* x, int* y) {
  const Pad& p = state().pad;
  if (x) *x = static_cast<int>(p.x);
  if (y) *y = static_cast<int>(p.y);
  return p.pointer && p.connected > 0 ? 1 : 0;
}

int PadsConnected() { return state().pad.connected; }
