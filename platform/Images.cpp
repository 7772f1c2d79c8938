// The handle table and the pictures: loading, blank images, cuts of sheets, sizes, and the texture variants.
#include <SDL_image.h>

#include <cstring>

#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

// One counter for images and sounds, so a handle names exactly one resource.
int newHandle(Kind kind, int index, std::string source) {
  State& s = state();
  s.resources.push_back(Resource{kind, index, std::move(source)});
  return static_cast<int>(s.resources.size()) - 1;
}

Resource* resource(int handle, Kind kind) {
  State& s = state();
  if (handle <= 0 || handle >= static_cast<int>(s.resources.size())) return nullptr;
  Resource& r = s.resources[handle];
  return r.kind == kind ? &r : nullptr;
}

const Image* imageOf(int handle) {
  Resource* r = resource(handle, Kind::Image);
  return r ? &state().images[r->index] : nullptr;
}

// The software renderer (headless, or a window without acceleration) keeps a texture's pixels in memory it can
// hand back, so the plain variant is made at once and the decoded surface freed: a picture is held once, not
// twice. Other renderers keep their pixels out of reach, so the surface stays for the variants.
static bool rendererKeepsPixels() {
  SDL_RendererInfo info;
  return state().renderer && SDL_GetRendererInfo(state().renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The bounding box of the pixels that are not 0x00000000 (fully transparent black), or an empty rectangle.
static SDL_Rect usedBox(const SDL_Surface* surface) {
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if (row[x] == 0) continue;
      if (x < x0) x0 = x;
      if (x > x1) x1 = x;
      if (y < y0) y0 = y;
      y1 = y;
    }
  }
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Large pictures that are mostly empty margin keep only their used box. Drawing gives the same pixels: the margin
// is fully transparent black, which blending leaves unchanged and an opaque copy paints black (the opaque variant
// is made full size).
static SDL_Surface* trimmed(SDL_Surface* surface, SDL_Rect& content) {
  content = SDL_Rect{0, 0, surface->w, surface->h};
  if (static_cast<long>(surface->w) * surface->h < 256 * 256) return surface;
  SDL_Rect box = usedBox(surface);
  if (box.w == 0 || 2L * box.w * box.h > static_cast<long>(surface->w) * surface->h) return surface;
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!part) return surface;
  for (int y = 0; y < box.h; ++y)
    std::memcpy(static_cast<Uint8*>(part->pixels) + y * part->pitch,
                static_cast<const Uint8*>(surface->pixels) + (box.y + y) * surface->pitch + 4 * box.x,
                static_cast<size_t>(4 * box.w));
  SDL_FreeSurface(surface);
  content = box;
  return part;
}

// Whether every pixel is opaque, and (when `trim`) the used box: pure work on the pixels, so it may run on the
// prefetch thread.
static Picture preparePicture(SDL_Surface* surface, bool trim) {
  Picture p;
  p.w = surface->w;
  p.h = surface->h;
  p.content = SDL_Rect{0, 0, p.w, p.h};
  p.allOpaque = true;
  for (int y = 0; y < surface->h && p.allOpaque; ++y) {
    const Uint8* bytes = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32* row = reinterpret_cast<const Uint32*>(bytes);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        p.allOpaque = false;
        break;
      }
    }
  }
  if (trim && !p.allOpaque) surface = trimmed(surface, p.content);
  p.surface = surface;
  return p;
}

Picture decodePicture(const char* path) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return Picture{};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return Picture{};
  return preparePicture(argb, true);
}

static int addTexture(const Picture& picture) {
  State& s = state();
  Texture t;
  t.w = picture.w;
  t.h = picture.h;
  t.content = picture.content;
  t.refs = 1;
  t.allOpaque = picture.allOpaque;
  SDL_Surface* surface = picture.surface;
  t.surface = surface;
  if (rendererKeepsPixels()) {
    SDL_Texture* plain =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (plain && SDL_UpdateTexture(plain, nullptr, surface->pixels, surface->pitch) == 0) {
      t.variants[0] = plain;
      SDL_FreeSurface(surface);
      t.surface = nullptr;
    } else if (plain) {
      SDL_DestroyTexture(plain);
    }
  }
  s.textures.push_back(t);
  return static_cast<int>(s.textures.size()) - 1;
}

static void releaseTexture(int index) {
  Texture& t = state().textures[index];
  if (--t.refs > 0) return;
  for (SDL_Texture*& v : t.variants) {
    if (v) SDL_DestroyTexture(v);
    v = nullptr;
  }
  if (t.surface) SDL_FreeSurface(t.surface);
  t.surface = nullptr;
}

static int addImage(int texture, SDL_Rect rect, std::string source) {
  State& s = state();
  s.images.push_back(Image{texture, rect});
  return newHandle(Kind::Image, static_cast<int>(s.images.size()) - 1, std::move(source));
}

// The texture to draw, made on first use: opaque copies ignore the picture's alpha, mirrored copies let a
// left-right flip be a plain copy (the software renderer would otherwise build a flipped surface per call).
SDL_Texture* textureVariant(int index, bool opaque, bool mirrored) {
  State& s = state();
  Texture& t = s.textures[index];
  if (t.allOpaque) opaque = false;
  int v = (opaque ? 1 : 0) | (mirrored ? 2 : 0);
  if (t.variants[v]) return t.variants[v];
  if (!s.renderer) return nullptr;
  // The pixels: the decoded surface, or the plain texture's own (a streaming texture of the software renderer).
  const Uint8* pixels = nullptr;
  int pitch = 0;
  bool locked = false;
  if (t.surface) {
    pixels = static_cast<const Uint8*>(t.surface->pixels);
    pitch = t.surface->pitch;
  } else {
    void* p = nullptr;
    if (!t.variants[0] || SDL_LockTexture(t.variants[0], nullptr, &p, &pitch) != 0) return nullptr;
    pixels = static_cast<const Uint8*>(p);
    locked = true;
  }
  // Opaque variants are the full picture (the margin painted black); the others keep the used box.
  const SDL_Rect& c = t.content;
  SDL_Surface* copy = nullptr;
  if (v != 0) {
    const int cw = opaque ? t.w : c.w, ch = opaque ? t.h : c.h;
    const int ox = opaque ? c.x : 0, oy = opaque ? c.y : 0;
    copy = SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy) {
      if (opaque) SDL_FillRect(copy, nullptr, 0xFF000000u);
      for (int y = 0; y < c.h; ++y) {
        const Uint32* in = reinterpret_cast<const Uint32*>(pixels + y * pitch);
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + (oy + y) * copy->pitch);
        for (int x = 0; x < c.w; ++x) {
          Uint32 p = in[x];
          out[mirrored ? cw - 1 - (ox + x) : ox + x] = opaque ? (p | 0xFF000000u) : p;
        }
      }
    }
  }
  if (locked) SDL_UnlockTexture(t.variants[0]);
  if (v != 0 && !copy) return nullptr;
  SDL_Surface* src = copy ? copy : t.surface;
  t.variants[v] = SDL_CreateTextureFromSurface(s.renderer, src);
  if (copy) SDL_FreeSurface(copy);
  return t.variants[v];
}

void imagesShutdown() {
  State& s = state();
  for (size_t i = 0; i < s.textures.size(); ++i) {
    s.textures[i].refs = 1;
    releaseTexture(static_cast<int>(i));
  }
  s.textures.clear();
  s.images.clear();
}

} // namespace plat

using namespace plat;

int LoadImageFile(const char* path, int flags) {
  if (!path || !state().renderer) return -1;
  Picture picture;
  if (!takePrefetched(path, picture)) picture = decodePicture(path);
  if (!picture.surface) {
    noteMissingFolder(path);
    return -1;
  }
  return addImage(addTexture(picture), SDL_Rect{0, 0, picture.w, picture.h}, path);
}

int FreeImage(int handle, int flags) {
  Resource* r = resource(handle, Kind::Image);
  if (!r) return -1;
  releaseTexture(state().images[r->index].texture);
  r->kind = Kind::None;
  return 0;
}

int CreateBlankImage(int width, int height, int flags) {
  if (width <= 0 || height <= 0 || !state().renderer) return -1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return -1;
  SDL_FillRect(surface, nullptr, 0);
  return addImage(addTexture(preparePicture(surface, false)), SDL_Rect{0, 0, width, height}, "blank");
}

int CutSubImage(int x, int y, int width, int height, int sheet) {
  const Image* parent = imageOf(sheet);
  if (!parent || width <= 0 || height <= 0) return -1;
  // Clip to the sheet (itself maybe a cut); nothing left is a failure.
  SDL_Rect want{parent->rect.x + x, parent->rect.y + y, width, height};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&want, &parent->rect, &cut)) return -1;
  int texture = parent->texture;
  ++state().textures[texture].refs;
  std::string source = state().resources[sheet].source;
  source += '@' + std::to_string(x) + ',' + std::to_string(y) + ',' + std::to_string(width) + ',' +
            std::to_string(height);
  return addImage(texture, cut, std::move(source));
}

int QueryImageSize(int handle, int* width, int* height) {
  const Image* image = imageOf(handle);
  if (width) *width = image ? image->rect.w : 0;
  if (height) *height = image ? image->rect.h : 0;
  return image ? 0 : -1;
}
