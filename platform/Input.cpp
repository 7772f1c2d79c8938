// Input: the mouse mapped to the 800 × 600 picture, buttons, and keys by DirectInput scan code.
#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

// Gathers SDL events and polled device state into the shared State, from which the query functions
// at the end answer. Each inputPump call drains the event queue, waits while the window is away,
// then polls the mouse and keyboard and merges them with the presses the events recorded. Those
// presses collect in tappedButtons and tappedKeys and are used up by the merge, so draining has to
// come before polling. The pad gets a first look at each event and runs last in the pump. Wheel
// notches add up separately until ReadMouseWheel takes them.
void mapMouse(int wx, int wy, int& gx, int& gy);
void toggleFullscreen();

namespace {

// The code indexes 256-entry arrays in inputPump without a check, so a new row must stay within 0
// to 255.
struct KeyPair {
  int code;
  SDL_Scancode scancode;
};

// DirectInput scan codes of the common keys.
constexpr KeyPair kKeys[] = {
    {1, SDL_SCANCODE_ESCAPE},     {2, SDL_SCANCODE_1},          {3, SDL_SCANCODE_2},
    {4, SDL_SCANCODE_3},          {5, SDL_SCANCODE_4},          {6, SDL_SCANCODE_5},
    {7, SDL_SCANCODE_6},          {8, SDL_SCANCODE_7},          {9, SDL_SCANCODE_8},
    {10, SDL_SCANCODE_9},         {11, SDL_SCANCODE_0},         {12, SDL_SCANCODE_MINUS},
    {13, SDL_SCANCODE_EQUALS},    {14, SDL_SCANCODE_BACKSPACE}, {15, SDL_SCANCODE_TAB},
    {16, SDL_SCANCODE_Q},         {17, SDL_SCANCODE_W},         {18, SDL_SCANCODE_E},
    {19, SDL_SCANCODE_R},         {20, SDL_SCANCODE_T},         {21, SDL_SCANCODE_Y},
    {22, SDL_SCANCODE_U},         {23, SDL_SCANCODE_I},         {24, SDL_SCANCODE_O},
    {25, SDL_SCANCODE_P},         {26, SDL_SCANCODE_LEFTBRACKET}, {27, SDL_SCANCODE_RIGHTBRACKET},
    {28, SDL_SCANCODE_RETURN},    {29, SDL_SCANCODE_LCTRL},     {30, SDL_SCANCODE_A},
    {31, SDL_SCANCODE_S},         {32, SDL_SCANCODE_D},         {33, SDL_SCANCODE_F},
    {34, SDL_SCANCODE_G},         {35, SDL_SCANCODE_H},         {36, SDL_SCANCODE_J},
    {37, SDL_SCANCODE_K},         {38, SDL_SCANCODE_L},         {39, SDL_SCANCODE_SEMICOLON},
    {40, SDL_SCANCODE_APOSTROPHE}, {41, SDL_SCANCODE_GRAVE},    {42, SDL_SCANCODE_LSHIFT},
    {43, SDL_SCANCODE_BACKSLASH}, {44, SDL_SCANCODE_Z},         {45, SDL_SCANCODE_X},
    {46, SDL_SCANCODE_C},         {47, SDL_SCANCODE_V},         {48, SDL_SCANCODE_B},
    {49, SDL_SCANCODE_N},         {50, SDL_SCANCODE_M},         {51, SDL_SCANCODE_COMMA},
    {52, SDL_SCANCODE_PERIOD},    {53, SDL_SCANCODE_SLASH},     {54, SDL_SCANCODE_RSHIFT},
    {55, SDL_SCANCODE_KP_MULTIPLY}, {56, SDL_SCANCODE_LALT},    {57, SDL_SCANCODE_SPACE},
    {58, SDL_SCANCODE_CAPSLOCK},  {59, SDL_SCANCODE_F1},        {60, SDL_SCANCODE_F2},
    {61, SDL_SCANCODE_F3},        {62, SDL_SCANCODE_F4},        {63, SDL_SCANCODE_F5},
    {64, SDL_SCANCODE_F6},        {65, SDL_SCANCODE_F7},        {66, SDL_SCANCODE_F8},
    {67, SDL_SCANCODE_F9},        {68, SDL_SCANCODE_F10},       {69, SDL_SCANCODE_NUMLOCKCLEAR},
    {70, SDL_SCANCODE_SCROLLLOCK}, {71, SDL_SCANCODE_KP_7},     {72, SDL_SCANCODE_KP_8},
    {73, SDL_SCANCODE_KP_9},      {74, SDL_SCANCODE_KP_MINUS},  {75, SDL_SCANCODE_KP_4},
    {76, SDL_SCANCODE_KP_5},      {77, SDL_SCANCODE_KP_6},      {78, SDL_SCANCODE_KP_PLUS},
    {79, SDL_SCANCODE_KP_1},      {80, SDL_SCANCODE_KP_2},      {81, SDL_SCANCODE_KP_3},
    {82, SDL_SCANCODE_KP_0},      {83, SDL_SCANCODE_KP_PERIOD}, {87, SDL_SCANCODE_F11},
    {88, SDL_SCANCODE_F12},       {156, SDL_SCANCODE_KP_ENTER}, {157, SDL_SCANCODE_RCTRL},
    {181, SDL_SCANCODE_KP_DIVIDE}, {184, SDL_SCANCODE_RALT},    {199, SDL_SCANCODE_HOME},
    {200, SDL_SCANCODE_UP},       {201, SDL_SCANCODE_PAGEUP},   {203, SDL_SCANCODE_LEFT},
    {205, SDL_SCANCODE_RIGHT},    {207, SDL_SCANCODE_END},      {208, SDL_SCANCODE_DOWN},
    {209, SDL_SCANCODE_PAGEDOWN}, {210, SDL_SCANCODE_INSERT},   {211, SDL_SCANCODE_DELETE},
};

} // namespace

void notePress(State& s, int bits) { s.tappedButtons |= bits; }

// The range check also absorbs the -1 that codeOf gives for a key outside the table.
void noteKeyPress(State& s, int code) {
  if (code >= 0 && code < 256) s.tappedKeys[code] = true;
}

// Clearing each tap as it is merged makes it last one pump: a key tapped and let go gives true now
// and false next time.
void takeKeys(State& s, const bool (&held)[256]) {
  for (int i = 0; i < 256; ++i) {
    s.keys[i] = held[i] || s.tappedKeys[i];
    s.tappedKeys[i] = false;
  }
}

static int codeOf(SDL_Scancode scancode) {
  for (const KeyPair& k : kKeys)
    if (k.scancode == scancode) return k.code;
  return -1;
}

// With held 1 and a tapped 2 this returns 3; the next call with held 1 returns 1. Storing the
// result is left to the caller.
int takeButtons(State& s, int held) {
  const int shown = held | s.tappedButtons;
  s.tappedButtons = 0;
  return shown;
}

// Window events: closing, focus and minimising (which freeze the game), the fullscreen keys, and mouse presses
// (not those that bring an away window back).
static void handleEvent(State& s, const SDL_Event& e, bool pressesCount) {
  // An event the pad code reports as handled goes no further.
  if (padEvent(s, e, pressesCount)) return;
  switch (e.type) {
    case SDL_QUIT:
      s.closing = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: s.closing = true; break;
        // Focus and minimising are tracked apart because a restored window may still lack focus;
        // away() needs both flags clear.
        case SDL_WINDOWEVENT_FOCUS_LOST: s.focusLost = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: s.focusLost = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: s.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: s.minimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED: rememberWindowed(s.window); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN: {
      SDL_Scancode key = e.key.keysym.scancode;
      bool altEnter = (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
      // Auto-repeat is skipped, or holding F11 would keep switching the mode back and forth.
      if (!e.key.repeat && (key == SDL_SCANCODE_F11 || altEnter)) toggleFullscreen();
      if (pressesCount) noteKeyPress(s, codeOf(key));
      break;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so y = -1 counts as +1. Notches are added even
      // when presses don't count, which is why inputPump zeroes them after a freeze.
      s.wheelPending += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (!pressesCount) break;
      if (e.button.button == SDL_BUTTON_LEFT) notePress(s, 1);
      if (e.button.button == SDL_BUTTON_RIGHT) notePress(s, 2);
      if (e.button.button == SDL_BUTTON_MIDDLE) notePress(s, 4);
      break;
    default:
      break;
  }
}

// Without a window the flags are ignored, so the pump cannot wait for one to return.
static bool away(const State& s) { return s.window && (s.minimised || s.focusLost); }

void inputPump() {
  State& s = state();
  SDL_Event e;
  // A press of a button or a key released again before this pump (a quick tap) still counts as held once, so it is
  // not lost between two frames.
  while (SDL_PollEvent(&e)) handleEvent(s, e, true);
  if (away(s) && !s.closing) {
    // No frame runs until the window is back: sleep in the event queue. The timeout only lets SDL deliver a focus
    // change it holds back for a moment; the click that brings the window back is not a click in the game.
    freezeBegin();
    // Closing also ends the wait, so a window closed while minimised doesn't hang here.
    while (away(s) && !s.closing) {
      if (SDL_WaitEventTimeout(&e, 250)) handleEvent(s, e, false);
    }
    while (SDL_PollEvent(&e)) handleEvent(s, e, false);
    s.wheelPending = 0;  // nor is a wheel turned over the window while it was away
    freezeEnd();
  }
  int wx = 0, wy = 0;
  Uint32 buttons = SDL_GetMouseState(&wx, &wy);
  mapMouse(wx, wy, s.mouseX, s.mouseY);
  // SDL's masks order the buttons left, middle, right (1, 2, 4), while the game uses left, right,
  // middle, so a right click goes from 4 to 2.
  s.mouseButtons = takeButtons(s, (buttons & SDL_BUTTON_LMASK ? 1 : 0) | (buttons & SDL_BUTTON_RMASK ? 2 : 0) |
                                      (buttons & SDL_BUTTON_MMASK ? 4 : 0));
  int count = 0;
  const Uint8* keyboard = SDL_GetKeyboardState(&count);
  bool held[256] = {};
  // SDL's array is indexed by scancode and the game's by scan code; codes without a row stay
  // false.
  for (const KeyPair& k : kKeys)
    if (k.scancode < count) held[k.code] = keyboard[k.scancode] != 0;
  takeKeys(s, held);
  padPump(s);
}

} // namespace plat

using namespace plat;

// A key counts as down whether the keyboard or the pad's key mapping holds it; codes out of range
// read as up.
int IsKeyDown(int code) {
  if (code < 0 || code > 255) return 0;
  return state().keys[code] || state().padKeys[code] ? 1 : 0;
}

// Bit 0 keys, bit 1 pad buttons, bit 2 mouse buttons.
int AnyInputDown(int mask) {
  State& s = state();
  if ((mask & 4) && s.mouseButtons) return 1;
  if ((mask & 2) && s.pad.shown) return 1;
  if (!(mask & 1)) return 0;
  // Keys produced by the pad count under bit 0, not bit 1.
  for (bool k : s.padKeys)
    if (k) return 1;
  if (s.headless || !s.initialised) {
    for (bool k : s.keys)
      if (k) return 1;
    return 0;
  }
  int count = 0;
  // Asking SDL directly also catches keys that have no row in kKeys.
  const Uint8* held = SDL_GetKeyboardState(&count);
  for (int i = 0; i < count; ++i)
    if (held[i]) return 1;
  return 0;
}

// Either pointer may be null when only one coordinate is wanted.
int ReadMousePosition(int* x, int* y) {
  if (x) *x = state().mouseX;
  if (y) *y = state().mouseY;
  return 0;
}

int ReadMouseButtons() { return state().mouseButtons; }

// Reading empties the counter: two notches up and one down give 1, and a second read straight
// after gives 0.
int ReadMouseWheel() {
  State& s = state();
  const int notches = s.wheelPending;
  s.wheelPending = 0;
  return notches;
}
