// A large picture that is mostly empty margin (as the portrait layers are) draws the same pixels in every way,
// although only its used part is kept: plain, mirrored, opaque, cut, turned and scaled.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/platform/PlatformFixture.h"

namespace {

uint32_t crc32(const unsigned char* p, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

void chunk(std::string& out, const char* type, const std::string& data) {
  be32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  be32(out, crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

// An RGBA PNG with stored (uncompressed) deflate blocks.
void writePng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw += '\0';
    for (int x = 0; x < w; ++x) {
      uint32_t p = argb[static_cast<size_t>(y * w + x)];
      raw += static_cast<char>(p >> 16 & 0xFF);
      raw += static_cast<char>(p >> 8 & 0xFF);
      raw += static_cast<char>(p & 0xFF);
      raw += static_cast<char>(p >> 24 & 0xFF);
    }
  }
  std::string z = "\x78\x01";
  for (size_t at = 0; at < raw.size(); at += 65535) {
    size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
    z += static_cast<char>(at + n == raw.size() ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z += raw.substr(at, n);
  }
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  be32(z, b << 16 | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  be32(ihdr, static_cast<uint32_t>(w));
  be32(ihdr, static_cast<uint32_t>(h));
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", "");
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(png.data(), 1, png.size(), f);
  std::fclose(f);
}

// 400 × 300, empty but for a red square at (300, 40) and a green one at (320, 60), 10 × 10 each.
int loadLayer(const std::string& path) {
  std::vector<uint32_t> px(400 * 300, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      px[static_cast<size_t>((40 + y) * 400 + 300 + x)] = kRed;
      px[static_cast<size_t>((60 + y) * 400 + 320 + x)] = kGreen;
    }
  writePng(path, 400, 300, px);
  return LoadImageFile(path.c_str(), 0);
}

using TrimmedImage = PlatformTest;

TEST_F(TrimmedImage, KeepsItsSizeAndDrawsPlainMirroredAndOpaque) {
  int layer = loadLayer(file("layer.png"));
  ASSERT_GT(layer, 0);
  int w = 0, h = 0;
  QueryImageSize(layer, &w, &h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);

  fill(kWhite);
  BlitImage(0, 0, layer, 1);
  EXPECT_EQ(at(305, 45), kRed);
  EXPECT_EQ(at(325, 65), kGreen);
  EXPECT_EQ(at(315, 45), kWhite);  // inside the used box, transparent
  EXPECT_EQ(at(10, 10), kWhite);

  fill(kWhite);
  BlitImageMirrored(0, 0, layer, 1);
  EXPECT_EQ(at(399 - 305, 45), kRed);
  EXPECT_EQ(at(399 - 325, 65), kGreen);
  EXPECT_EQ(at(399 - 300, 45), kRed);
  EXPECT_EQ(at(399 - 310, 45), kWhite);

  // Opaque drawing paints the margin black, as it would the whole picture.
  fill(kWhite);
  BlitImage(0, 0, layer, 0);
  EXPECT_EQ(at(10, 10), kBlack);
  EXPECT_EQ(at(399, 299), kBlack);
  EXPECT_EQ(at(400, 300), kWhite);
  EXPECT_EQ(at(305, 45), kRed);
  EXPECT_EQ(at(315, 45), kBlack);
  fill(kWhite);
  BlitImageMirrored(0, 0, layer, 0);
  EXPECT_EQ(at(399 - 305, 45), kRed);
  EXPECT_EQ(at(399 - 325, 65), kGreen);
  EXPECT_EQ(at(350, 250), kBlack);
}

TEST_F(TrimmedImage, CutsOfTheMarginAndOfTheUsedPart) {
  int layer = loadLayer(file("layer.png"));
  int margin = CutSubImage(0, 0, 100, 100, layer);
  int part = CutSubImage(295, 35, 20, 20, layer);
  headless::SetLogging(true);
  headless::ClearCalls();
  fill(kWhite);
  EXPECT_EQ(BlitImage(0, 0, margin, 1), 0);
  EXPECT_TRUE(allPixels(kWhite));
  int blits = 0;
  for (const headless::Call& c : headless::Calls()) blits += c.op == headless::Op::Blit && c.handle == margin;
  EXPECT_EQ(blits, 1);  // drawn, though nothing shows
  BlitImage(0, 0, margin, 0);
  EXPECT_EQ(at(50, 50), kBlack);
  EXPECT_EQ(at(100, 100), kWhite);
  headless::SetLogging(false);

  fill(kWhite);
  BlitImage(100, 100, part, 1);
  EXPECT_EQ(at(105, 105), kRed);
  EXPECT_EQ(at(114, 114), kRed);
  EXPECT_EQ(at(104, 104), kWhite);
  EXPECT_EQ(at(115, 115), kWhite);
  fill(kWhite);
  BlitImageMirrored(100, 100, part, 1);  // the cut's own columns, right to left
  EXPECT_EQ(at(100 + 19 - 5, 105), kRed);
  EXPECT_EQ(at(100 + 19 - 14, 114), kRed);
  EXPECT_EQ(at(100 + 19 - 4, 105), kWhite);
}

TEST_F(TrimmedImage, TurnsAndScalesAboutTheWholePicturesCentre) {
  int layer = loadLayer(file("layer.png"));
  fill(kWhite);
  BlitImageRotated(400, 300, 1.0, 0.0, layer, 1, 0);
  EXPECT_EQ(at(200 + 305, 150 + 45), kRed);
  fill(kWhite);
  BlitImageRotated(400, 300, 2.0, 0.0, layer, 1, 0);
  EXPECT_TRUE(near(at(2 * 305, 2 * 45), kRed, 8));
  EXPECT_TRUE(near(at(2 * 325, 2 * 65), kGreen, 8));
  EXPECT_EQ(at(2 * 315, 2 * 45), kWhite);
  // Half a turn: a point (x, y) of the picture lands at the centre minus its offset from the picture's centre.
  fill(kWhite);
  BlitImageRotated(400, 300, 1.0, 3.14159265358979323846, layer, 1, 0);
  EXPECT_TRUE(near(at(400 - 105, 300 + 105), kRed, 8));
  EXPECT_TRUE(near(at(400 - 125, 300 + 85), kGreen, 8));
  EXPECT_EQ(at(400 - 115, 300 + 105), kWhite);
}

}  // namespace
