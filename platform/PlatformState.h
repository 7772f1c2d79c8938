#pragma once
// State shared by the platform's files. Only platform/*.cpp include this (it pulls in SDL).
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlatformHeadless.h"
#include "platform/WindowMemory.h"

namespace plat {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// A decoded picture with the textures made from it. Variants are made lazily: bit 0 opaque (alpha forced to 255),
// bit 1 mirrored left-right. Cuts of a sheet share its Texture.
struct Texture {
  SDL_Surface* surface = nullptr;  // ARGB8888, kept to make the variants; null when variant 0 holds the pixels
  int w = 0, h = 0;
  // The part of the w × h picture that the pixels hold: large pictures with wide empty margins (portrait layers)
  // keep only their bounding box. Opaque variants are always w × h.
  SDL_Rect content{};
  SDL_Texture* variants[4] = {};
  bool allOpaque = false;          // every pixel has alpha 255: plain drawing may copy instead of blend
  int refs = 0;
};

// A decoded picture before it becomes a texture: ARGB8888 pixels, maybe cut to their used box.
struct Picture {
  SDL_Surface* surface = nullptr;  // null when the file could not be decoded
  int w = 0, h = 0;                // the picture's own size
  SDL_Rect content{};
  bool allOpaque = false;
};

struct Image {
  int texture = -1;  // index into State::textures
  SDL_Rect rect{};   // the part of the texture this image draws
};

constexpr int kPlaysPerSound = 3;

// MillisecondClock keeps 31 bits and then starts again from 0.
constexpr uint32_t kClockMask = 0x7FFFFFFFu;
// Milliseconds from clock value `since` to `now`, right across a wrap.
inline int clockSince(int now, int since) {
  return static_cast<int>((static_cast<uint32_t>(now) - static_cast<uint32_t>(since)) & kClockMask);
}

struct Stream;  // one play's decoder of a streamed file (MusicStream.cpp)

struct Sound {
  // Decoded at the first play; null before, and when there is no audio device. A streamed sound's chunk is the
  // silent carrier its plays run on, and each play slot has a decoder of its own, opened at its first play.
  Mix_Chunk* chunk = nullptr;
  bool streamed = false;       // Ogg Vorbis (the music): decoded as it plays, never whole
  Stream* streams[kPlaysPerSound] = {};
  int firstChannel = -1;       // its kPlaysPerSound mixer channels
  int lengthMs = 1000;         // for the simulated plays
  int volume = MIX_MAX_VOLUME;
  bool decodeFailed = false;   // the file could not be decoded at its first play: its plays are simulated
  // Simulated plays (and the age of real ones, to restart the oldest).
  bool active[kPlaysPerSound] = {};
  bool looped[kPlaysPerSound] = {};
  int startMs[kPlaysPerSound] = {};
  unsigned startOrder[kPlaysPerSound] = {};
};

enum class Kind : uint8_t { None, Image, Sound };

struct Resource {
  Kind kind = Kind::None;
  int index = -1;      // into images or sounds
  std::string source;  // what it was made from
};

constexpr int kPadSlots = 4;   // pads open at once; all of them play the one pointer
constexpr int kWarpEchoes = 8;  // where the pointer was last warped to, in window pixels

struct Pad {
  SDL_GameController* open[kPadSlots] = {};
  SDL_JoystickID ids[kPadSlots] = {};
  int connected = 0;        // headless: injected
  int held = 0;             // PAD_* bits held now (headless: injected)
  int tapped = 0;           // pressed since the last pump: shown by it even when let go before it
  int shown = 0;            // what the last pump reports
  double stickX = 0, stickY = 0;  // the left stick, -1..1 (headless: injected)
  bool triggerHeld = false;       // the right trigger past its threshold, with some hysteresis
  double x = 400, y = 300;  // the cursor in picture pixels, with its fraction
  bool pointer = false;     // the pad moved the pointer last
  int lastMs = 0;           // clock at the last pump; 0 before the first
  double tiltMs = 0;        // how long the stick has been out of its dead zone
  int repeatMs[4] = {};     // d-pad up, down, left, right: clock of the next repeated step while held
  int warpX[kWarpEchoes] = {}, warpY[kWarpEchoes] = {};
  int warps = 0;
  bool cursorShown = true;  // the system pointer is shown (the game asked for it and the mouse has the pointer)
  bool cursorWanted = true;
  bool layer = false;       // window: SDL's game-controller layer is up
};

struct State {
  // Set before LibInitialize.
  bool headless = false;
  headless::Options options{};
  bool windowed = true;
  std::string title = "Kelmora";

  bool initialised = false;
  bool sdlVideo = false;
  bool audioOpen = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backTexture = nullptr;  // window, while scaling: the 800 × 600 picture, letterboxed at present
  bool scaling = false;                // window: this frame draws into backTexture (else straight into the window)
  int outputW = 0, outputH = 0;        // window: drawable size when the frame's target was last chosen
  SDL_Surface* backSurface = nullptr;  // headless: the software renderer draws here
  SDL_Surface* presented = nullptr;    // headless: copy of the last presented frame
  int presentedFrames = 0;

  std::vector<Resource> resources = std::vector<Resource>(1);  // handle 0 is never valid
  std::vector<Texture> textures;
  std::vector<Image> images;
  std::vector<Sound> sounds;
  int mixChannels = 0;
  unsigned playOrder = 0;

  int blendMode = 0;
  int blendValue = 255;

  // Input, as read at the last PumpMessages (headless: as injected).
  int mouseX = 0, mouseY = 0;
  int mouseButtons = 0;
  int heldButtons = 0;    // headless: buttons injected as held
  int tappedButtons = 0;  // pressed since the last pump: shown by it even when let go before it
  bool keys[256] = {};        // by DirectInput scan code, as the last pump showed them
  bool heldKeys[256] = {};    // headless: keys injected as held
  bool tappedKeys[256] = {};  // pressed since the last pump: shown by it even when let go before it
  bool closing = false;
  int wheelPending = 0;  // notches turned since ReadMouseWheel last looked
  int systemMouseX = 0, systemMouseY = 0;  // headless: where the mouse itself is (the pad may hold the pointer)
  bool padKeys[256] = {};  // keys the pads hold, beside the keyboard's
  Pad pad{};

  bool drawingMuted = false;        // SetDrawingMuted
  bool screenshotRequested = false; // RequestScreenshot: written at the next PresentFrame

  // Clock
  int64_t virtualMs = 0;
  uint64_t realStartNs = 0;

  // Desktop: the game freezes while its window is minimised, hidden or has lost the focus.
  bool focusLost = false;        // only after a focus loss: a window never focused (no window manager) runs
  bool minimised = false;
  int64_t frozenSinceMs = -1;    // raw clock at the start of the current freeze, -1 when running
  int64_t frozenTotalMs = 0;     // kept off the game's clock, so the pacer does not rush to catch up
  int scaleW = 0, scaleH = 0;    // output size the back texture's scale mode was chosen for

  bool logging = false;
  std::vector<headless::Call> calls;
};

State& state();

// The handle table (Handles.cpp), and the image a handle names (Images.cpp).
int newHandle(Kind kind, int index, std::string source);
Resource* resource(int handle, Kind kind);
const Image* imageOf(int handle);

// Drawing helpers shared by images, shapes and text.
void applyTextureBlend(SDL_Texture* t, bool copyIsExact);
void applyDrawBlend(int colour);
// Records `call` (with `text`, and this frame's number) while logging is on.
void logCall(headless::Call call, const char* text = nullptr);

// Pictures: decoding (on any thread), and the decoder thread that runs ahead of the start-up's loading.
Picture decodePicture(const char* path);
bool takePrefetched(const char* path, Picture& picture);  // false when `path` was not prefetched
void prefetchShutdown();

// Per-file set-up and release, called by LibInitialize and LibShutdown.
void imagesShutdown();
void textShutdown();
bool soundInit();
void soundShutdown();
void inputPump();
// A button pressed: the next pump shows it held, even if it is let go again before that pump.
void notePress(State& s, int bits);
// What a pump reports: the buttons held now and those pressed since the last pump.
int takeButtons(State& s, int held);
// The same for keys, by scan code: a key pressed shows held at the next pump even if let go before it.
void noteKeyPress(State& s, int code);
void takeKeys(State& s, const bool (&held)[256]);
// Pads (Pad.cpp): opening and dropping them, their events, and the pump's turn of them into pointer, buttons and
// keys, after the mouse and keyboard were read.
void padInit();
void padShutdown();
// True when the event was only the pads'; presses count unless the window is coming back from away.
bool padEvent(State& s, const SDL_Event& e, bool pressesCount);
void padMouseMoved(State& s);                // the mouse itself moved: it takes the pointer back
void padPump(State& s);
void padCursorWanted(State& s, bool visible);  // SetCursorVisible
void clockStart();
int64_t rawClockMs();           // the clock before frozen spans are taken off
void freezeBegin();             // pauses the sound and starts counting the frozen span
void freezeEnd();
SDL_Renderer* createRenderer(SDL_Window* window);  // Renderer.cpp
// Streamed music (MusicStream.cpp), for an open audio device: a decoder per play, started on a halted channel.
Stream* openStream(const char* path);  // null when the file does not decode
bool startStream(Stream* stream, int channel, bool loop);
void closeStream(Stream* stream);
Mix_Chunk* newCarrier();
void pauseAllSound();           // SoundPause.cpp
void resumeAllSound();
void randomSeed(uint64_t seed);
int64_t realNowMs();
void writeRequestedScreenshot();  // Screenshot.cpp, at the start of PresentFrame
// WindowMemory.cpp: the remembered window, read as it opens, kept before it goes fullscreen, written as it closes.
WindowPlacement openingPlacement();
void rememberWindowed(SDL_Window* window);
void saveWindowPlacement(SDL_Window* window);

} // namespace plat
