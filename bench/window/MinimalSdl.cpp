// The yardstick for the window benchmarks: the least an SDL program with the game's pieces costs. It opens an
// 800 × 600 window with SDL's default renderer, the mixer, one TrueType font (the game's Gothic face) and one PNG,
// and presents the picture full screen with one line of text at 60 frames a second, sleeping between frames.
//
//   kelmora-minimal-sdl PICTURE.png     (frame count and start time as in Measure.h)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

#include "bench/window/Measure.h"

namespace {

std::string fontPath(const char* family) {
  std::string path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return path;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
    path = reinterpret_cast<const char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  windowprobe::Recorder recorder;
  if (argc != 2) return 1;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 2;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 3;
  const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (TTF_Init() != 0) return 4;
  TTF_Font* font = TTF_OpenFont(fontPath("IPAGothic").c_str(), 15);
  SDL_Surface* picture = IMG_Load(argv[1]);
  if (!font || !picture) return 5;
  SDL_Texture* image = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_FreeSurface(picture);
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "60.0", SDL_Color{255, 255, 255, 255});
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
  SDL_Rect textBox{730, 580, line ? line->w : 0, line ? line->h : 0};
  if (line) SDL_FreeSurface(line);

  recorder.begin();
  const Uint64 frequency = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
  bool more = true;
  for (long frame = 0; more; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) more = false;
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, image, nullptr, nullptr);
    if (text) SDL_RenderCopy(renderer, text, nullptr, &textBox);
    // Frame k is shown no earlier than k × 1/60 s after the first.
    const Uint64 due = start + static_cast<Uint64>(frame) * frequency / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
    SDL_RenderPresent(renderer);
    more = recorder.presented() && more;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  recorder.report(info.name ? info.name : "?");
  if (text) SDL_DestroyTexture(text);
  SDL_DestroyTexture(image);
  TTF_CloseFont(font);
  TTF_Quit();
  if (audio) Mix_CloseAudio();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
