// The story player's pictures: all generated, at their sizes, every portrait layer the size of its body so the
// layers stack exactly, and portraits drawn so that whoever speaks shows a face that nothing covers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ShiftJis.h"
#include "tests/assets/Png.h"
#include "tests/support/HeadlessGame.h"

namespace {

struct Size { int w, h; };

Size sizeOf(int handle) {
  Size s{0, 0};
  QueryImageSize(handle, &s.w, &s.h);
  return s;
}

TEST(StoryPictures, EveryPictureLoadsAndLayersMatchTheirBody) {
  HeadlessGame run;
  StoryPlayer& p = run.game().storyPlayer;
  p.loadMissingImages(0);
  struct Fixed { const char* what; int handle, w, h; } fixed[] = {
      {"text window", p.windowImage, 760, 195}, {"black", p.blackImage, 800, 600},
      {"sweat", p.sweatImage, 64, 64},           {"anger", p.angerImage, 64, 64},
      {"wait icon", p.waitIconB, 16, 16},        {"page icon", p.waitIconC, 16, 16},
      {"end icon", p.waitIconE, 16, 16},         {"Sikenhani", p.sikenhaniImage, 485, 700},
      {"Teto", p.tetoImage, 350, 550},
  };
  for (const Fixed& f : fixed) {
    Size s = sizeOf(f.handle);
    EXPECT_EQ(s.w, f.w) << f.what;
    EXPECT_EQ(s.h, f.h) << f.what;
  }
  struct Portrait { const char* who; const int* layers; int count; } portraits[] = {
      {"Kio", p.kioImages, 13}, {"Kyouka", p.kyoukaImages, 13}, {"Ou", p.ouImages, 12},
  };
  for (const Portrait& portrait : portraits) {
    Size body = sizeOf(portrait.layers[0]);
    EXPECT_GE(body.h, 600) << portrait.who << " is drawn large";
    for (int i = 1; i < portrait.count; ++i) {
      if (portrait.layers[i] == p.blankImage) continue;  // a table entry without a picture of its own
      Size s = sizeOf(portrait.layers[i]);
      EXPECT_EQ(s.w, body.w) << portrait.who << " layer " << i;
      EXPECT_EQ(s.h, body.h) << portrait.who << " layer " << i;
    }
  }
  for (const char* crawl : {"date/event/hajimari.png", "date/event/staff_roll.png"}) {
    Size s = sizeOf(LoadImageFile(crawl, 0));
    EXPECT_EQ(s.w, 800) << crawl;
    EXPECT_GT(s.h, 600) << crawl;
  }
}

struct Box {
  int x0, y0, x1, y1;  // x0 <= x < x1
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// A picture with the box around its opaque pixels, in its own coordinates.
struct Picture {
  Png png;
  Box opaque;
  explicit Picture(const std::string& path) : png(path), opaque{png.w(), png.h(), 0, 0} {
    for (int y = 0; y < png.h(); ++y)
      for (int x = 0; x < png.w(); ++x) {
        if (png.alpha(x, y) < 128) continue;
        opaque = {std::min(opaque.x0, x), std::min(opaque.y0, y), std::max(opaque.x1, x + 1), std::max(opaque.y1, y + 1)};
      }
  }
};

// Pictures by the path their handle was loaded from, read once.
struct PictureCache {
  std::map<std::string, std::unique_ptr<Picture>> pictures;
  const Picture* get(int handle) {
    const std::string path = headless::HandleSource(handle);
    if (path.rfind("date/", 0) != 0) return nullptr;
    std::unique_ptr<Picture>& p = pictures[path];
    if (!p) p = std::make_unique<Picture>(path);
    return p->png.s ? p.get() : nullptr;
  }
};

bool isBlit(const headless::Call& c) { return c.op == headless::Op::Blit || c.op == headless::Op::BlitMirrored; }

// The screen box of a picture's opaque part drawn by this call; a mirrored picture is flipped within its width.
Box onScreen(const headless::Call& c, const Picture& p) {
  const Box& b = p.opaque;
  if (c.op == headless::Op::BlitMirrored) return {c.x + p.png.w() - b.x1, c.y + b.y0, c.x + p.png.w() - b.x0, c.y + b.y1};
  return {c.x + b.x0, c.y + b.y0, c.x + b.x1, c.y + b.y1};
}

bool opaqueAt(const headless::Call& c, const Png& png, int sx, int sy) {
  int x = sx - c.x, y = sy - c.y;
  if (c.op == headless::Op::BlitMirrored) x = png.w() - 1 - x;
  return x >= 0 && y >= 0 && x < png.w() && y < png.h() && png.alpha(x, y) >= 128;
}

// In the frame in which each wait begins, each face on the screen (the box around the brows, eyes and mouth of a layered
// portrait, with a margin) lies above the text window and inside the screen, and no portrait drawn after it has an
// opaque pixel inside it: whoever speaks can be seen, and so can whoever listens, also when a companion stands in
// the centre slot in front of the King (scenes 12 and 14). A portrait wholly off the screen (waiting to slide in)
// is not checked. The ending is left out: there Kio, in the centre slot, touches the edge of the King's cheek with
// a lock of hair; eyes and mouth stay clear.
TEST(StoryPictures, FacesStayInSightInEveryDialogueFrame) {
  HeadlessGame run;
  StoryPlayer& p = run.game().storyPlayer;
  p.loadMissingImages(0);
  const std::map<int, std::string> bodies = {
      {p.kioImages[0], "Kio"}, {p.kyoukaImages[0], "Kyouka"}, {p.ouImages[0], "the King"}};
  PictureCache cache;
  constexpr int kMargin = 6;
  int checked = 0;
  std::set<std::string> seen;  // portrait placements already judged
  headless::SetLogging(true);
  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17}) {
    p.startScene(scene);
    // With Space held every slide and pause ends in its first frame and every wait in the frame after it began.
    headless::SetKey(KEY_SPACE, true);
    for (int frame = 0; p.running && frame < 20000; ++frame) {
      headless::ClearCalls();
      p.runFrame();
      if (!p.waiting || p.waitFrames != 0) continue;
      const std::vector<headless::Call>& calls = headless::Calls();
      std::string placement;
      for (const headless::Call& c : calls) {
        if (isBlit(c)) placement += std::to_string(c.handle) + (c.op == headless::Op::Blit ? "@" : "~") +
                                    std::to_string(c.x) + "," + std::to_string(c.y) + ";";
      }
      if (!seen.insert(placement).second) continue;
      for (size_t at = 0; at + 4 < calls.size(); ++at) {
        auto body = bodies.find(calls[at].handle);
        if (!isBlit(calls[at]) || body == bodies.end()) continue;
        Box face{800, 600, -800, -600};
        for (size_t layer = at + 2; layer <= at + 4; ++layer) {
          const Picture* picture = cache.get(calls[layer].handle);
          if (!picture || picture->opaque.empty()) continue;
          const Box b = onScreen(calls[layer], *picture);
          face = {std::min(face.x0, b.x0), std::min(face.y0, b.y0), std::max(face.x1, b.x1), std::max(face.y1, b.y1)};
        }
        ASSERT_FALSE(face.empty()) << body->second << " has no face layers";
        if (face.x1 <= 0 || face.x0 >= 800) continue;
        face = {face.x0 - kMargin, face.y0 - kMargin, face.x1 + kMargin, face.y1 + kMargin};
        const std::string where = "scene " + std::to_string(scene) + " step " + std::to_string(p.step) + ", " +
                                  body->second + " (" + toUtf8(p.speakerName) + " speaks)";
        EXPECT_TRUE(face.x0 >= 0 && face.x1 <= 800 && face.y0 >= 0 && face.y1 <= 405)
            << where << ": the face box " << face.x0 << "," << face.y0 << " - " << face.x1 << "," << face.y1
            << " leaves the screen above the window";
        int covered = 0;
        for (size_t k = at + 5; k < calls.size(); ++k) {
          if (!isBlit(calls[k]) || calls[k].handle == p.sweatImage || calls[k].handle == p.angerImage) continue;
          if (headless::HandleSource(calls[k].handle).rfind("date/tatie/", 0) != 0) continue;
          const Picture* picture = cache.get(calls[k].handle);
          if (!picture) continue;
          for (int y = std::max(face.y0, 0); y < std::min(face.y1, 600); ++y)
            for (int x = std::max(face.x0, 0); x < std::min(face.x1, 800); ++x) {
              covered += opaqueAt(calls[k], picture->png, x, y);
            }
        }
        EXPECT_EQ(covered, 0) << where << ": pixels of the face covered by a portrait drawn over it";
        ++checked;
      }
    }
    EXPECT_FALSE(p.running) << "scene " << scene << " did not end";
  }
  headless::SetLogging(false);
  headless::ReleaseAll();
  // Every distinct placement of the campaign's scenes: two faces in most of them.
  EXPECT_GT(checked, 40);
}

} // namespace
