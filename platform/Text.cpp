// Text: Shift-JIS to UTF-8, the two Gothic faces and a Latin one found through fontconfig, and a bounded cache of
// rendered strings.
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

namespace {

constexpr int kFaceGothic = 0;
constexpr int kFacePGothic = 1;
constexpr int kFaceLatin = 2;  // the English edition's text
constexpr int kFaces = 3;
const char* const kFamilies[kFaces] = {"IPAGothic", "IPAPGothic", "DejaVu Sans"};

struct OpenFont {
  int face, size;
  TTF_Font* font;
};

struct CachedText {
  bool used = false;
  uint64_t hash = 0;
  std::string text;  // as given (Shift-JIS)
  int face = 0, size = 0, style = 0, colour = 0;
  SDL_Texture* texture = nullptr;  // null for a string that renders to nothing
  int w = 0, h = 0;
  uint64_t lastUse = 0;
};

constexpr size_t kCacheSize = 512;

struct TextState {
  int face = kFaceGothic;
  int size = 16;
  int style = 0;
  std::vector<OpenFont> fonts;
  std::vector<CachedText> cache = std::vector<CachedText>(kCacheSize);
  std::unordered_map<uint64_t, int> index;  // hash of the key -> cache slot
  uint64_t useClock = 0;
  int renders = 0;
  std::string utf8;  // scratch, reused
};

TextState& text() {
  static TextState t;
  return t;
}

// Fontconfig's answer does not change while the program runs, so it is asked once per face.
const std::string& facePath(int face) {
  static std::string paths[kFaces];
  static bool asked[kFaces] = {};
  if (!asked[face]) {
    asked[face] = true;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamilies[face]));
    if (pattern) {
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result;
      FcPattern* match = FcFontMatch(nullptr, pattern, &result);
      FcChar8* file = nullptr;
      if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        paths[face] = reinterpret_cast<const char*>(file);
      // Fontconfig answers with some other font when the face is not installed; the text then may lack its
      // glyphs, so the player is told which font stands in.
      bool named = false;
      FcChar8* family = nullptr;
      for (int i = 0; match && FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(kFamilies[face])) == 0) named = true;
      if (paths[face].empty() || !named) noteMissingFace(kFamilies[face], paths[face].c_str());
      if (match) FcPatternDestroy(match);
      FcPatternDestroy(pattern);
    } else {
      noteMissingFace(kFamilies[face], "");
    }
  }
  return paths[face];
}

TTF_Font* currentFont() {
  TextState& t = text();
  for (const OpenFont& f : t.fonts)
    if (f.face == t.face && f.size == t.size) return f.font;
  const std::string& path = facePath(t.face);
  if (path.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), t.size);
  if (font) t.fonts.push_back(OpenFont{t.face, t.size, font});
  return font;
}

uint64_t keyHash(const char* s, size_t n, int face, int size, int style, int colour) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  for (size_t i = 0; i < n; ++i) mix(static_cast<unsigned char>(s[i]));
  mix(static_cast<uint64_t>(face) + 0x100);
  mix(static_cast<uint64_t>(size) + 0x200);
  mix(static_cast<uint64_t>(style) + 0x300);
  mix(static_cast<uint32_t>(colour));
  return h;
}

// The cached rendering of `s` in the current font and `colour`, rendering it when it is new.
const CachedText* rendered(const char* s, int colour) {
  TextState& t = text();
  size_t n = std::strlen(s);
  int style = t.style & 2;  // only plain and anti-aliased differ here
  uint64_t hash = keyHash(s, n, t.face, t.size, style, colour);
  auto found = t.index.find(hash);
  if (found != t.index.end()) {
    CachedText& e = t.cache[found->second];
    if (e.used && e.face == t.face && e.size == t.size && e.style == style && e.colour == colour && e.text == s) {
      e.lastUse = ++t.useClock;
      return &e;
    }
  }
  TTF_Font* font = currentFont();
  if (!font) return nullptr;
  // The least recently used slot makes room.
  int slot = 0;
  for (size_t i = 0; i < t.cache.size(); ++i) {
    if (!t.cache[i].used) {
      slot = static_cast<int>(i);
      break;
    }
    if (t.cache[i].lastUse < t.cache[slot].lastUse) slot = static_cast<int>(i);
  }
  CachedText& e = t.cache[slot];
  if (e.used) {
    auto old = t.index.find(e.hash);
    if (old != t.index.end() && old->second == slot) t.index.erase(old);
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  e = CachedText{true, hash, s, t.face, t.size, style, colour, nullptr, 0, 0, ++t.useClock};
  t.index[hash] = slot;
  ++t.renders;
  sjisToUtf8(s, n, t.utf8);
  if (t.utf8.empty()) return &e;
  SDL_Color c{static_cast<Uint8>((colour >> 16) & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
              static_cast<Uint8>(colour & 0xFF), 255};
  SDL_Surface* surface =
      style ? TTF_RenderUTF8_Blended(font, t.utf8.c_str(), c) : TTF_RenderUTF8_Solid(font, t.utf8.c_str(), c);
  if (!surface) return &e;
  e.texture = SDL_CreateTextureFromSurface(state().renderer, surface);
  e.w = surface->w;
  e.h = surface->h;
  SDL_FreeSurface(surface);
  return &e;
}

bool sameText(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

} // namespace

void sjisToUtf8(const char* in, size_t length, std::string& out) {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  // A Shift-JIS byte or pair never makes more than three UTF-8 bytes.
  out.resize(length * 3 + 4);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    out.clear();
    return;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in);
  size_t srcLeft = length;
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
    if (errno != EILSEQ) break;  // an incomplete pair at the end, or no room: stop there
    ++src;                       // skip the byte that does not convert
    --srcLeft;
  }
  out.resize(static_cast<size_t>(dst - out.data()));
}

void textShutdown() {
  TextState& t = text();
  for (CachedText& e : t.cache) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = CachedText{};
  }
  t.index.clear();
  for (OpenFont& f : t.fonts) TTF_CloseFont(f.font);
  t.fonts.clear();
  t.face = kFaceGothic;
  t.size = 16;
  t.style = 0;
}

int textRenders() { return text().renders; }

} // namespace plat

using namespace plat;

int DrawTextAt(int x, int y, const char* s, int colour, int edgeColour) {
  if (state().drawingMuted) return 0;
  logCall(headless::Op::Text, 0, x, y, edgeColour, 0, colour, 1.0, 0.0, s);
  if (!s || !state().renderer) return -1;
  const CachedText* e = rendered(s, colour);
  if (!e || !e->texture) return 0;
  applyTextureBlend(e->texture, false);
  SDL_Rect dst{x, y, e->w, e->h};
  SDL_RenderCopy(state().renderer, e->texture, nullptr, &dst);
  return 0;
}

int DrawTextFormat(int x, int y, int colour, const char* format, ...) {
  if (!format) return -1;
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return DrawTextAt(x, y, buffer, colour, 0);
}

int SetTextSize(int px) {
  text().size = px < 1 ? 1 : px;
  return 0;
}

int SetTextFace(const char* name, int charset) {
  if (!name) return -1;
  static std::string utf8;
  sjisToUtf8(name, std::strlen(name), utf8);
  // The proportional face and the Latin one differ; every other name draws with the fixed-width Gothic.
  const char* proportional = "ＭＳ Ｐゴシック";
  text().face = sameText(utf8.c_str(), proportional) || sameText(name, proportional) ? kFacePGothic : kFaceGothic;
  if (sameText(name, kFamilies[kFaceLatin])) text().face = kFaceLatin;
  return 0;
}

int SetTextStyle(int style) {
  text().style = style;
  return 0;
}

int MeasureText(const char* s, int length) {
  if (!s || length <= 0) return 0;
  TTF_Font* font = currentFont();
  if (!font) return 0;
  TextState& t = text();
  sjisToUtf8(s, strnlen(s, static_cast<size_t>(length)), t.utf8);
  int w = 0, h = 0;
  if (t.utf8.empty() || TTF_SizeUTF8(font, t.utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}
