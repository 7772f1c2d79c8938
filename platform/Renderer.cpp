// Which renderer draws the window. Where OpenGL runs on the processor (Mesa's llvmpipe or softpipe: any machine
// without a GPU driver, and X servers such as Xvfb or a VNC server), SDL's own software renderer, drawing straight
// into the window's shared memory, costs a fraction of the processor time and memory; with a GPU the accelerated
// renderer stays. KELMORA_RENDERER=software or KELMORA_RENDERER=accelerated overrides the choice.
#include <strings.h>

#include <cstring>

#include "platform/Platform.h"
#include "platform/PlatformState.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the platform's names.
#include <SDL_syswm.h>

namespace headless {

namespace {

// Names Mesa (and the usual others) give their OpenGL rasterisers that run on the processor.
bool softwareGl(const char* name) {
  static const char* const kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};
  for (const char* s : kSoftware) {
    for (const char* p = name; *p; ++p)
      if (strncasecmp(p, s, std::strlen(s)) == 0) return true;
  }
  return false;
}

}  // namespace

bool UseSoftwareRenderer(const char* setting, bool gpuPossible, const char* glRenderer) {
  if (setting && strcasecmp(setting, "software") == 0) return true;
  if (setting && strcasecmp(setting, "accelerated") == 0) return false;
  if (!gpuPossible) return true;
  return glRenderer && softwareGl(glRenderer);
}

}  // namespace headless

namespace plat {

namespace {

// False only when the display surely gives OpenGL no GPU: an X server without direct rendering (no DRI3, no DRI2,
// not NVIDIA's own), where every OpenGL is Mesa's software one. Other systems are asked through OpenGL itself.
bool gpuPossible(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return true;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
#else
  return true;
#endif
}

// The OpenGL renderer's name, or null when the renderer is not OpenGL.
const char* glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return nullptr;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : nullptr;
}

SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

// On the window's own framebuffer (X11's shared memory); null where the video system has none. Without the hint
// SDL would put an OpenGL texture of its own behind the window's surface.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

SDL_Renderer* createRenderer(SDL_Window* window) {
  const char* setting = SDL_getenv("KELMORA_RENDERER");
  bool triedSoftware = false;
  if (headless::UseSoftwareRenderer(setting, gpuPossible(window), nullptr)) {
    if (SDL_Renderer* r = softwareRenderer(window)) return r;
    triedSoftware = true;
  }
  SDL_Renderer* r = acceleratedRenderer(window);
  if (r && !triedSoftware && headless::UseSoftwareRenderer(setting, true, glRendererName(r))) {
    SDL_DestroyRenderer(r);  // a window has one renderer at a time
    if ((r = softwareRenderer(window))) return r;
    r = acceleratedRenderer(window);  // the video system has no framebuffer of the window's own: OpenGL after all
  }
  if (!r && !triedSoftware) r = softwareRenderer(window);
  return r;
}

}  // namespace plat
