// Drawing into the back buffer: blits (plain, mirrored, rotated), lines, rectangles, circles and the blend state.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

SDL_Texture* textureVariant(int index, bool opaque, bool mirrored);

void logCall(headless::Op op, int handle, int x, int y, int a, int b, int colour, double scale, double angle,
             const char* text) {
  State& s = state();
  if (!s.logging) return;
  s.calls.push_back(headless::Call{s.presentedFrames, op, handle, x, y, a, b, colour, scale, angle, text ? text : ""});
}

static Uint8 blendAlpha() {
  int v = state().blendValue;
  return static_cast<Uint8>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// copyIsExact: every pixel drawn is opaque, so normal drawing may copy instead of blending (much cheaper).
void applyTextureBlend(SDL_Texture* t, bool copyIsExact) {
  State& s = state();
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 alpha = 255;
  if (s.blendMode == 1) {
    alpha = blendAlpha();
  } else if (s.blendMode == 2) {
    mode = SDL_BLENDMODE_ADD;
    alpha = blendAlpha();
  }
  if (mode == SDL_BLENDMODE_BLEND && alpha == 255 && copyIsExact) mode = SDL_BLENDMODE_NONE;
  SDL_SetTextureBlendMode(t, mode);
  SDL_SetTextureAlphaMod(t, alpha);
}

void applyDrawBlend(int colour) {
  State& s = state();
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 alpha = 255;
  if (s.blendMode == 1) {
    mode = SDL_BLENDMODE_BLEND;
    alpha = blendAlpha();
  } else if (s.blendMode == 2) {
    mode = SDL_BLENDMODE_ADD;
    alpha = blendAlpha();
  }
  SDL_SetRenderDrawBlendMode(s.renderer, mode);
  // The top byte of a colour is not an opacity: opacity comes from SetBlend.
  SDL_SetRenderDrawColor(s.renderer, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, alpha);
}

// What drawing an image puts on screen: `src` of `texture` at offset (dx, dy) from where the whole image would
// go. A texture may hold only the used box of its picture, so the piece can be smaller than the image, or empty
// (texture null, nothing to draw).
struct Piece {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  int dx = 0, dy = 0;
  SDL_Rect whole{};  // the image's own rectangle
  bool cut = false;  // the piece is smaller than the image
};

// False when `handle` draws nothing at all (not an image, no renderer, empty rectangle).
static bool prepare(int handle, int transparent, bool mirrored, Piece& piece) {
  State& s = state();
  if (!s.renderer) return false;
  const Image* image = imageOf(handle);
  if (!image || image->rect.w <= 0 || image->rect.h <= 0) return false;
  const Texture& tex = s.textures[image->texture];
  bool opaque = transparent == 0;
  SDL_Texture* t = textureVariant(image->texture, opaque, mirrored);
  if (!t) return false;
  const SDL_Rect& r = image->rect;
  piece.whole = r;
  // Opaque variants are the whole picture; the others hold its used box.
  const SDL_Rect c = opaque && !tex.allOpaque ? SDL_Rect{0, 0, tex.w, tex.h} : tex.content;
  SDL_Rect v;
  if (!SDL_IntersectRect(&r, &c, &v)) return true;  // only empty margin
  piece.texture = t;
  piece.cut = v.w != r.w || v.h != r.h;
  piece.src = SDL_Rect{mirrored ? c.w - (v.x - c.x) - v.w : v.x - c.x, v.y - c.y, v.w, v.h};
  piece.dx = mirrored ? (r.x + r.w) - (v.x + v.w) : v.x - r.x;
  piece.dy = v.y - r.y;
  applyTextureBlend(t, opaque || tex.allOpaque);
  return true;
}

static std::vector<SDL_Rect>& spanBuffer() {
  static std::vector<SDL_Rect> spans;
  return spans;
}

// Pixels x0..x1 of row y, cut to the screen.
static void addSpan(std::vector<SDL_Rect>& spans, int64_t x0, int64_t x1, int y) {
  if (x0 < 0) x0 = 0;
  if (x1 > kScreenW - 1) x1 = kScreenW - 1;
  if (x1 >= x0) spans.push_back(SDL_Rect{static_cast<int>(x0), y, static_cast<int>(x1 - x0 + 1), 1});
}

// Half width of row dy of a disk of radius r (the pixels with dx² + dy² <= r² + r), -1 outside it.
static int halfWidth(int r, int dy) {
  if (r < 0 || dy > r || dy < -r) return -1;
  int64_t rest = static_cast<int64_t>(r) * r + r - static_cast<int64_t>(dy) * dy;
  int h = static_cast<int>(std::sqrt(static_cast<double>(rest)));
  while (static_cast<int64_t>(h + 1) * (h + 1) <= rest) ++h;
  while (static_cast<int64_t>(h) * h > rest) --h;
  return h;
}

} // namespace plat

using namespace plat;
using headless::Op;

int MakeColor(int r, int g, int b) {
  return static_cast<int>(0xFF000000u | static_cast<unsigned>(r & 0xFF) << 16 | static_cast<unsigned>(g & 0xFF) << 8 |
                          static_cast<unsigned>(b & 0xFF));
}

int SetDrawingMuted(int muted) {
  state().drawingMuted = muted != 0;
  return 0;
}

int SetBlend(int mode, int value) {
  State& s = state();
  logCall(Op::Blend, 0, 0, 0, mode, value, 0, 1.0, 0.0, nullptr);
  s.blendMode = mode == 1 || mode == 2 ? mode : 0;
  s.blendValue = value;
  return 0;
}

int BlitImage(int x, int y, int handle, int transparent) {
  if (state().drawingMuted) return 0;
  Piece p;
  if (!prepare(handle, transparent, false, p)) return -1;
  logCall(Op::Blit, handle, x, y, transparent, 0, 0, 1.0, 0.0, nullptr);
  if (!p.texture) return 0;
  SDL_Rect dst{x + p.dx, y + p.dy, p.src.w, p.src.h};
  SDL_RenderCopy(state().renderer, p.texture, &p.src, &dst);
  return 0;
}

int BlitImageMirrored(int x, int y, int handle, int transparent) {
  if (state().drawingMuted) return 0;
  Piece p;
  if (!prepare(handle, transparent, true, p)) return -1;
  logCall(Op::BlitMirrored, handle, x, y, transparent, 0, 0, 1.0, 0.0, nullptr);
  if (!p.texture) return 0;
  SDL_Rect dst{x + p.dx, y + p.dy, p.src.w, p.src.h};
  SDL_RenderCopy(state().renderer, p.texture, &p.src, &dst);
  return 0;
}

int BlitImageRotated(int cx, int cy, double scale, double angle, int handle, int transparent, int mirror) {
  if (state().drawingMuted) return 0;
  Piece p;
  if (!prepare(handle, transparent, mirror != 0, p) || !(scale > 0.0) || !std::isfinite(angle)) return -1;
  logCall(Op::BlitRotated, handle, cx, cy, transparent, mirror, 0, scale, angle, nullptr);
  if (!p.texture) return 0;
  State& s = state();
  if (scale == 1.0 && angle == 0.0) {
    // Same as the centred plain blit; keeps the common case a straight copy.
    SDL_Rect dst{cx - p.whole.w / 2 + p.dx, cy - p.whole.h / 2 + p.dy, p.src.w, p.src.h};
    SDL_RenderCopy(s.renderer, p.texture, &p.src, &dst);
    return 0;
  }
  float w = static_cast<float>(p.whole.w * scale), h = static_cast<float>(p.whole.h * scale);
  SDL_FRect dst{static_cast<float>(cx - w / 2 + p.dx * scale), static_cast<float>(cy - h / 2 + p.dy * scale),
                static_cast<float>(p.src.w * scale), static_cast<float>(p.src.h * scale)};
  // The piece turns about the whole image's centre.
  SDL_FPoint centre{static_cast<float>(cx - dst.x), static_cast<float>(cy - dst.y)};
  // Screen y grows downward, so a positive angle turns clockwise, as SDL's degrees do.
  SDL_RenderCopyExF(s.renderer, p.texture, &p.src, &dst, angle * 180.0 / M_PI, p.cut ? &centre : nullptr,
                    SDL_FLIP_NONE);
  return 0;
}

int DrawLineSegment(int x1, int y1, int x2, int y2, int colour, int thickness) {
  if (state().drawingMuted) return 0;
  logCall(Op::Line, 0, x1, y1, x2, y2, colour, thickness, 0.0, nullptr);
  State& s = state();
  if (!s.renderer) return -1;
  applyDrawBlend(colour);
  if (thickness <= 1) {
    SDL_RenderDrawLine(s.renderer, x1, y1, x2, y2);
    return 0;
  }
  // A thick line is a quad around the segment.
  float dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y2 - y1);
  float len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0f) {
    dx = 1.0f;
    len = 1.0f;
  }
  float nx = -dy / len * thickness / 2.0f, ny = dx / len * thickness / 2.0f;
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(s.renderer, &r, &g, &b, &a);
  SDL_Color c{r, g, b, a};
  float ax = x1 + 0.5f, ay = y1 + 0.5f, bx = x2 + 0.5f, by = y2 + 0.5f;
  SDL_Vertex v[4] = {{{ax + nx, ay + ny}, c, {0, 0}},
                     {{ax - nx, ay - ny}, c, {0, 0}},
                     {{bx - nx, by - ny}, c, {0, 0}},
                     {{bx + nx, by + ny}, c, {0, 0}}};
  static const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(s.renderer, nullptr, v, 4, order, 6);
  return 0;
}

int DrawRectangle(int x1, int y1, int x2, int y2, int colour, int filled) {
  if (state().drawingMuted) return 0;
  logCall(Op::Rectangle, 0, x1, y1, x2, y2, colour, filled, 0.0, nullptr);
  State& s = state();
  if (!s.renderer) return -1;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1) return 0;
  applyDrawBlend(colour);
  SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
  if (filled)
    SDL_RenderFillRect(s.renderer, &r);
  else
    SDL_RenderDrawRect(s.renderer, &r);
  return 0;
}

int DrawCircleShape(int cx, int cy, int r, int colour, int filled) {
  if (state().drawingMuted) return 0;
  logCall(Op::Circle, 0, cx, cy, r, filled, colour, 1.0, 0.0, nullptr);
  State& s = state();
  if (!s.renderer || r < 0) return -1;
  applyDrawBlend(colour);
  // Built from row spans that never overlap, so a blended circle has an even opacity.
  std::vector<SDL_Rect>& spans = spanBuffer();
  spans.clear();
  // Rows off the screen are skipped, so a huge radius stays cheap.
  int64_t first = std::max<int64_t>(-int64_t{r}, -int64_t{cy});
  int64_t last = std::min<int64_t>(r, int64_t{kScreenH} - 1 - cy);
  for (int dy = static_cast<int>(first); dy <= last; ++dy) {
    int outer = halfWidth(r, dy);
    int inner = filled ? -1 : halfWidth(r - 1, dy);
    if (inner < 0) {
      addSpan(spans, int64_t{cx} - outer, int64_t{cx} + outer, cy + dy);
    } else if (outer > inner) {
      addSpan(spans, int64_t{cx} - outer, int64_t{cx} - inner - 1, cy + dy);
      addSpan(spans, int64_t{cx} + inner + 1, int64_t{cx} + outer, cy + dy);
    }
  }
  SDL_RenderFillRects(s.renderer, spans.data(), static_cast<int>(spans.size()));
  return 0;
}
