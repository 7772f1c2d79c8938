#pragma once
// Controls of the headless face of the platform, for tests, benchmarks and the scenario runner.
// Call UseHeadless before LibInitialize: no display and no audio device are needed, drawing goes to an 800 × 600
// software surface, the clock is virtual (sleeps advance it) and input comes only from the calls below.
#include <cstdint>
#include <string>
#include <vector>

namespace headless {

struct Options {
  unsigned seed = 1;       // seed of RandomUpTo
  bool realtime = false;   // pace on the real clock instead of the virtual one
  bool audioDevice = false;  // open the audio device too, as a window does (tests point SDL at its disk driver);
                             // plays on it run on the real clock
};

void UseHeadless(const Options& options);
void UseWindow();  // the next LibInitialize opens a real window again
bool Active();

// Input, as the next frame will read it.
void SetMouse(int x, int y);
void SetMouseButton(int bit, bool down);  // bit 0 left, 1 right, 2 middle
void SetKey(int code, bool down);         // scan codes as IsKeyDown
void TurnWheel(int notches);              // up positive; ReadMouseWheel reports the sum once
void RequestClose();                      // PumpMessages reports a closing window from now on
void ReleaseAll();                        // every button and key up, the pad's stick at rest
// A pad plugged in (true) or pulled out; LibInitialize starts with none. Its input counts only while it is in.
void ConnectPad(bool connected);
void SetPadButton(int button, bool down);  // a PAD_* bit (PAD_RT is the right trigger pulled past half)
void SetPadStick(double x, double y);      // the left stick, -1..1 each, right and down positive

// Clock
int Now();                                // current virtual milliseconds
void Advance(int ms);
// The virtual clock reads `ms` from now on, as if the machine's uptime were that; like the real clock it keeps
// 31 bits, so a clock set just below 2^31 wraps to 0 a little later.
void SetNow(int ms);

// Pictures
bool SavePresentedPng(const char* path);  // the last presented frame, 800 × 600
uint32_t PresentedPixel(int x, int y);    // 0xAARRGGBB of the last presented frame
uint32_t BackBufferPixel(int x, int y);   // of the frame being drawn
int PresentedFrames();                    // PresentFrame calls so far

// Call logs; each entry records the frame (PresentedFrames() at the time of the call).
enum class Op { Blit, BlitMirrored, BlitRotated, Line, Rectangle, Circle, Text, Blend, PlaySound, StopSound };
struct Call {
  int frame = 0;
  Op op = Op::Blit;
  int handle = 0;       // image or sound handle, 0 if none
  int x = 0, y = 0;     // position (centre for rotated blits and circles; first corner for shapes)
  int a = 0, b = 0;     // by op: x2, y2 of lines and rectangles; the radius of circles; transparent, mirror of
                        // blits; mode, value of blends; mode, fromStart of sounds; the edge colour of text
  int colour = 0;
  int thickness = 0;    // of lines
  int filled = 0;       // of rectangles and circles
  double scale = 1.0;   // of rotated blits
  double angle = 0.0;   // of rotated blits
  std::string text{};   // text drawn (as given, Shift-JIS)
};
// Blits and sound calls on a handle that names no picture or sound do nothing and leave no entry.
void SetLogging(bool on);                 // off by default; logging does not change what is drawn
const std::vector<Call>& Calls();
void ClearCalls();

// What a handle was made from: the file path of a loaded image or sound, the sheet's path with the rectangle for a
// cut ("date/unit/sensi.png@32,0,32,64"), "blank" for a blank image, "" for an unknown handle.
std::string HandleSource(int handle);

// Desktop pieces, pure so they can be checked without a window.
// Where the 800 × 600 picture lies in a drawable of w × h pixels: as large as fits, 4:3 kept, centred.
struct Box {
  int x, y, w, h;
};
Box Letterbox(int w, int h);
// A window point (window coordinates; the drawable may have more pixels on high-density screens) to the picture's
// coordinates. Points on the black bars map outside 0..799 × 0..599, so they hit no board cell and no button.
void MapWindowPoint(int wx, int wy, int windowW, int windowH, int drawableW, int drawableH, int& gx, int& gy);
// The other way: the window point showing the middle of the picture's pixel (gx, gy).
void PicturePointToWindow(int gx, int gy, int windowW, int windowH, int drawableW, int drawableH, int& wx, int& wy);
// True when the picture is drawn at a whole scale in that drawable (sharp, nearest pixel); else smooth scaling.
bool WholeScale(int drawableW, int drawableH);
// The window's renderer: true for SDL's software renderer. `setting` is KELMORA_RENDERER ("software" or
// "accelerated" decide; anything else, or null, leaves it to the rest); `gpuPossible` is false when the display
// surely runs OpenGL on the processor; `glRenderer` is the accelerated renderer's OpenGL name once it is known
// (null before): a software rasteriser there (llvmpipe, softpipe) means the software renderer too.
bool UseSoftwareRenderer(const char* setting, bool gpuPossible, const char* glRenderer);
// The window is away for `ms` (minimised or unfocused, then back): sound pauses and resumes, the game's clock does
// not move for the span, as in the real window.
void FreezeFor(int ms);
int FrozenTotalMs();                      // milliseconds spent frozen since LibInitialize

std::string RendererName();               // the renderer drawing the frames ("software", "opengl", ...), "" before
int TextRenders();                        // strings rendered so far (a cached string drawn again does not count)
int SoundVolume(int handle);              // mixer volume 0..128 of a sound, -1 for a bad handle

} // namespace headless
