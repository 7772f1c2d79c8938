#pragma once
// Comparing screenshots of a real window with what the headless game draws for the same moment.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/HeadlessGame.h"

namespace screen {

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  uint32_t at(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
    return 0xFF000000u | p[0] << 16 | p[1] << 8 | p[2];
  }
};

inline int channelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int d = std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
    worst = d > worst ? d : worst;
  }
  return worst;
}

inline bool readPpm(const std::filesystem::path& path, Picture& out) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> out.w >> out.h >> maxValue;
  if (!in || magic != "P6" || maxValue != 255 || out.w <= 0 || out.h <= 0) return false;
  in.get();
  out.rgb.resize(static_cast<size_t>(out.w) * out.h * 3);
  in.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size()));
  return static_cast<bool>(in);
}

// What the headless game shows on its first title frame and in the opening scene's first second.
struct Reference {
  std::vector<uint32_t> title, story;
  static const Reference& get() {
    static Reference r = [] {
      Reference ref;
      HeadlessGame game;
      game.move(5, 5);
      game.frames(2);
      ref.title = presented();
      game.click(buttons::kStoryButton.x, buttons::kStoryButton.y);
      game.frames(60);
      ref.story = presented();
      return ref;
    }();
    return r;
  }
  static std::vector<uint32_t> presented() {
    std::vector<uint32_t> pixels(800 * 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) pixels[y * 800 + x] = headless::PresentedPixel(x, y);
    return pixels;
  }
};

// Share of sampled pixels of the game area [0,800)×[0,limitY) within tolerance of the reference, the picture
// being scaled by `scale` and shifted by (ox, oy) on the screenshot.
inline double agreement(const Picture& p, const std::vector<uint32_t>& ref, int limitY, double scale = 1, int ox = 0,
                        int oy = 0, int tolerance = 8) {
  int samples = 0, good = 0;
  for (int y = 3; y < limitY; y += 7) {
    for (int x = 3; x < 800; x += 7) {
      int wx = ox + static_cast<int>((x + 0.5) * scale), wy = oy + static_cast<int>((y + 0.5) * scale);
      if (wx >= p.w || wy >= p.h) continue;
      ++samples;
      if (channelDistance(p.at(wx, wy), ref[y * 800 + x]) <= tolerance) ++good;
    }
  }
  return samples ? static_cast<double>(good) / samples : 0;
}

} // namespace screen
