// Every text a player reads on the pictures, in both editions, is large enough and stands off what lies behind it
// by at least 4.5:1 (relative luminance); the helper lines and the small labels of the windows have letters at
// least 11 px tall. The generator measured each text where it drew it (its report says where the letters went,
// their colour, their height and the least contrast against the picture under them); the pictures are read back to
// see that the report describes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/Layout.h"
#include "tests/assets/Png.h"

namespace {

// One line of the generator's report of how the texts read.
struct Reading {
  std::string edition, picture, text;
  bool written = false, words = false;
  double size = 0, lineInk = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  unsigned colour = 0;
  double contrast = 0;
};

std::vector<Reading> report() {
  std::vector<Reading> rows;
  std::ifstream in(KELMORA_BUILD_DIR "/text-reading.tsv");
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string field; std::getline(s, field, '\t');) f.push_back(field);
    if (f.size() != 16) {
      ADD_FAILURE() << "malformed report line: " << line;
      continue;
    }
    Reading r;
    r.edition = f[0];
    r.picture = f[1];
    r.written = f[2] == "1";
    r.words = f[4] == "1";
    r.size = std::stod(f[5]);
    r.lineInk = std::stod(f[6]);
    r.x0 = std::stod(f[8]);
    r.y0 = std::stod(f[9]);
    r.x1 = std::stod(f[10]);
    r.y1 = std::stod(f[11]);
    r.colour = unsigned(std::stoul(f[12], nullptr, 16));
    r.contrast = std::stod(f[13]);
    r.text = f[15];
    rows.push_back(r);
  }
  return rows;
}

// Capitals, digits and marks only: such a text is as tall as its capitals, well under its font size.
bool capitalsOnly(const std::string& text) {
  for (unsigned char c : text)
    if ((c >= 'a' && c <= 'z') || c >= 0x80) return false;
  return true;
}

bool latinLowerCase(const std::string& text) {
  bool lower = false;
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
    lower = lower || (c >= 'a' && c <= 'z');
  }
  return lower;
}

std::string describe(const Reading& r) {
  std::ostringstream s;
  s << r.edition << " " << r.picture << " \"" << r.text << "\" at (" << r.x0 << ", " << r.y0 << ")";
  return s.str();
}

// The words a player reads: drawn on a picture the game shows, not letters that are part of a drawing.
std::vector<Reading> words() {
  std::vector<Reading> out;
  for (const Reading& r : report())
    if (r.written && r.words && !r.text.empty()) out.push_back(r);
  return out;
}

TEST(TextReading, EveryWordOnThePicturesIsLargeEnoughAndStandsOffWhatLiesBehindIt) {
  const std::vector<Reading> rows = words();
  std::map<std::string, int> perEdition;
  for (const Reading& r : rows) {
    SCOPED_TRACE(describe(r));
    ++perEdition[r.edition];
    // Where the picture under the letters is not opaque, the generator took the worse of black and white behind.
    EXPECT_GE(r.contrast, 4.5) << "letters #" << std::hex << r.colour;
    if (capitalsOnly(r.text)) EXPECT_GE(r.lineInk, 11.0) << "capitals and digits";
    else EXPECT_GE(r.size, 11.0);
  }
  EXPECT_GT(perEdition["ja"], 200) << "no report of the texts";
  EXPECT_GT(perEdition["en"], 200) << "no report of the texts";
}

// The report's letters are where the pictures have them: inside each text's place there is ink of its colour (the
// smallest letters, thinner than a pixel in their strokes, come within a few steps of it).
TEST(TextReading, TheReportDescribesThePictures) {
  std::map<std::string, std::unique_ptr<Png>> pictures;
  int checked = 0;
  for (const Reading& r : words()) {
    SCOPED_TRACE(describe(r));
    const std::string path = (r.edition == "en" ? "date/en/" : "date/") + r.picture;
    std::unique_ptr<Png>& png = pictures[path];
    if (!png) png = std::make_unique<Png>(path);
    ASSERT_TRUE(png->s) << "no picture " << path;
    ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= png->w() && r.y1 <= png->h() && r.x0 < r.x1 && r.y0 < r.y1);
    int best = 255;
    for (int y = int(r.y0); y < int(r.y1); ++y)
      for (int x = int(r.x0); x < int(r.x1); ++x) {
        const uint32_t p = png->at(x, y);
        if ((p >> 24) != 255) continue;
        int worst = 0;
        for (int shift = 0; shift <= 16; shift += 8)
          worst = std::max(worst, std::abs(int((p >> shift) & 255) - int((r.colour >> shift) & 255)));
        best = std::min(best, worst);
      }
    EXPECT_LE(best, 24) << "no letter of colour #" << std::hex << r.colour << " in its place";
    ++checked;
  }
  EXPECT_GT(checked, 400);
}

// Places on the pictures where helper lines and small labels lie, in the picture's pixels.
struct Place {
  std::string picture;
  double x0, y0, x1, y1;
  std::string what;
  int least;  // texts expected there in each edition
};

std::vector<Place> helpPlaces() {
  std::vector<Place> places = {
      {"life_botan_dodai.png", 6, 152, 186, 188, "the side panel's controls reminder, under the Menu button", 2},
      {"option/option.png", 34, 115, 386, 490, "the options rows' names and helper lines", 10},
      {"option/option.png", 520, 545, 790, 580, "the options window's closing hint", 1},
      {"option/option.png", 397, 115, 430, 264, "the volume meters' OFF", 2},
      {"hoyu_mado.png", 470, 72, 770, 112, "the recruit panel's hint and what the player has", 2},
      {"hoyu_mado.png", 396, 550, 782, 590, "the battle menu's footer", 2},
      {"intermission/intermission_saved.png", 0, 90, 180, 130, "the saved panel's footnote", 1},
      {"intermission/intermission_failed.png", 0, 88, 180, 130, "the failed panel's footnotes", 2},
      {"event/gameover.png", 60, 470, 740, 500, "the game-over choices' hints", 2},
  };
  // Each recruit button's price, in the lower half of its 35-px cell.
  for (int b = 0; b < 7; ++b)
    places.push_back({"kanyu_botan.png", 30, 35.0 * b + 17, 114, 35.0 * b + 35, "recruit price " + std::to_string(b), 1});
  return places;
}

bool inside(const Reading& r, const Place& p) {
  return r.picture == p.picture && r.x0 >= p.x0 && r.y0 >= p.y0 && r.x1 <= p.x1 && r.y1 <= p.y1;
}

TEST(TextReading, HelperLinesAndSmallLabelsHaveLettersElevenPixelsTall) {
  const std::vector<Reading> rows = words();
  for (const Place& p : helpPlaces()) {
    SCOPED_TRACE(p.what);
    for (const char* edition : {"ja", "en"}) {
      int found = 0;
      for (const Reading& r : rows) {
        if (r.edition != edition || !inside(r, p)) continue;
        SCOPED_TRACE(describe(r));
        ++found;
        // A Latin line at 12 px spans 11 from its tall letters to its tails; kana, kanji and capitals by their ink.
        if (latinLowerCase(r.text)) EXPECT_GE(r.size, 12.0);
        else EXPECT_GE(r.lineInk, 11.0);
      }
      EXPECT_GE(found, p.least) << edition << ": the texts are not where they were";
    }
  }
}

// The words on each choice's plate in the options and reading windows, plain and lit, keep clear of the plate's
// rim: a label that reaches it reads as spilling over the plate.
TEST(TextReading, ChoiceWordsKeepClearOfTheirPlatesRims) {
  using namespace layout;
  struct Plate {
    double x0, y0, x1, y1;
  };
  // A plate lies 4 px in from the sides of its click area and 3 px down, 12 px shorter than it.
  auto plate = [](double x1, double y1, double x2, double y2) { return Plate{x1 + 4, y1 + 3, x2 - 4, y2 - 9}; };
  std::vector<Plate> options, reading;
  for (int d = 0; d < kDifficulties; ++d) {
    const Box b = difficultyChoice(d);
    options.push_back(plate(b.x1, b.y1, b.x2, b.y2));
  }
  for (Row row : {kMiddleClickRow, kGridRow})
    for (Box b : {switchOn(row), switchOff(row)}) options.push_back(plate(b.x1, b.y1, b.x2, b.y2));
  for (int r = 0; r < kReadingRows; ++r)
    for (int i = 0; i < kReadingChoices[r]; ++i) {
      const ScreenBox b = readingChoiceBox(r, i);
      reading.push_back(plate(b.x, b.y, b.x + b.w, b.y + b.h));
    }
  const std::map<std::string, const std::vector<Plate>*> pictures = {{"option/option.png", &options},
                                                                     {"option/sentaku.png", &options},
                                                                     {"option/reading.png", &reading},
                                                                     {"option/reading_lit.png", &reading}};
  const double clear = 5;
  std::map<std::string, int> found;
  for (const Reading& r : words()) {
    const auto it = pictures.find(r.picture);
    if (it == pictures.end()) continue;
    for (const Plate& p : *it->second) {
      if (r.y0 < p.y0 || r.y1 > p.y1 || r.x1 <= p.x0 || r.x0 >= p.x1) continue;
      SCOPED_TRACE(describe(r));
      ++found[r.edition + " " + r.picture];
      EXPECT_GE(r.x0 - p.x0, clear) << "the words reach the plate's left rim";
      EXPECT_GE(p.x1 - r.x1, clear) << "the words reach the plate's right rim";
    }
  }
  for (const char* edition : {"ja", "en"})
    for (const auto& [picture, plates] : pictures)
      EXPECT_GE(found[std::string(edition) + " " + picture], 7) << edition << " " << picture << ": no choices found";
}

}  // namespace
