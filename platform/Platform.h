#pragma once
// The game-library operations the game uses. Handles are ints, -1 on failure; 0 is never a valid handle and draws
// nothing. Colours are 0xAARRGGBB ints. Text is Shift-JIS (code page 932).
// Implemented over SDL2 in platform/; the same calls run in a real window or headless (see PlatformHeadless.h).

// Window and frame
int SetWindowTitle(const char* text);
int SetScreenMode(int width, int height, int colourBits, int refreshRate);
int ChangeWindowMode(int windowed);
int SetLogEnabled(int enabled);
int LibInitialize();
int LibShutdown();
int PumpMessages();            // nonzero once the window is closing
int SetRenderTarget(int target);
int ClearScreen();
int PresentFrame();
int MillisecondClock();
int RandomUpTo(int n);         // uniform in 0..n inclusive

// Input
constexpr int KEY_ESCAPE = 1;  // DirectInput scan codes
constexpr int KEY_SPACE = 57;
constexpr int KEY_A = 30, KEY_F = 33, KEY_F12 = 88, KEY_PAGEUP = 201, KEY_PAGEDOWN = 209;
constexpr int KEY_LCONTROL = 29, KEY_RCONTROL = 157;
int IsKeyDown(int code);
int AnyInputDown(int mask);
int ReadMousePosition(int* x, int* y);
int ReadMouseButtons();        // bit 0 left, bit 1 right, bit 2 middle
int SetCursorVisible(int visible);
int ReadMouseWheel();          // notches turned since the last call: up positive, down negative

// Game pads. The platform plays them as the mouse and keys the game already reads: the left stick and the d-pad move
// the pointer (the pad's cursor and the system mouse are one pointer: whichever moved last places it), A/B/X are
// the left/right/middle buttons, the right trigger is Space, Y is A and P, the shoulders are Page Up and Page Down
// (the right one F too), start is F1. Back has no key: the game reads it from ReadPadButtons.
constexpr int PAD_A = 1, PAD_B = 2, PAD_X = 4, PAD_Y = 8, PAD_BACK = 16, PAD_START = 32, PAD_LB = 64, PAD_RB = 128,
              PAD_RT = 256, PAD_UP = 512, PAD_DOWN = 1024, PAD_LEFT = 2048, PAD_RIGHT = 4096;
constexpr int KEY_P = 25, KEY_F1 = 59;
int ReadPadButtons();          // held at the last pump, or pressed since the one before: PAD_* bits of every pad
int ReadPadCursor(int* x, int* y);  // the pad's cursor in the picture; 1 while the pad moved the pointer last
int PadsConnected();           // pads plugged in now

// Images
int LoadImageFile(const char* path, int flags);
int FreeImage(int handle, int flags);
int CreateBlankImage(int width, int height, int flags);
int CutSubImage(int x, int y, int width, int height, int sheet);
int QueryImageSize(int handle, int* width, int* height);
// Starts decoding these files on a thread of their own, before or after LibInitialize; a later LoadImageFile of
// one of them takes the decoded picture. Only start-up calls it: the pictures the game loads first, in order.
int PrefetchImages(const char* const* paths, int count);

// Drawing; transparent 1 honours the picture's alpha
int BlitImage(int x, int y, int handle, int transparent);
int BlitImageMirrored(int x, int y, int handle, int transparent);
int BlitImageRotated(int cx, int cy, double scale, double angle, int handle, int transparent, int mirror);
int DrawLineSegment(int x1, int y1, int x2, int y2, int colour, int thickness);
int DrawRectangle(int x1, int y1, int x2, int y2, int colour, int filled);
int DrawCircleShape(int cx, int cy, int r, int colour, int filled);
int SetBlend(int mode, int value);  // 0 none, 1 alpha (value = opacity), 2 additive
int SetDrawingMuted(int muted);     // 1: blits, shapes and text draw (and log) nothing until set back to 0
int MakeColor(int r, int g, int b);

// Text; font settings apply to later text
int DrawTextAt(int x, int y, const char* text, int colour, int edgeColour);
int DrawTextFormat(int x, int y, int colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
int SetTextSize(int px);
int SetTextFace(const char* name, int charset);
int SetTextStyle(int style);   // 0 plain, 2 anti-aliased
int MeasureText(const char* text, int length);

// Sound
int LoadSound(const char* path, int simultaneous, int unused);
int PlaySoundHandle(int handle, int mode, int fromStart);  // mode 1 once, 3 looped
int StopSoundHandle(int handle);
int IsSoundPlaying(int handle);
int SetSoundVolume(int volume, int handle);

// The next presented frame is written as PNG into screenshots/ of the working folder, named by date and time.
int RequestScreenshot();

// Operating system
void SleepMilliseconds(int ms);
int FileExists(const char* path);
