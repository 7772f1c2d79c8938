#pragma once
// The edition being drawn. The generator draws every picture in Japanese, then again in English: an English
// picture is kept (under en/, with the Japanese name) only when it carries words, and every English text drawn is
// noted with its box and measured size, so the tests can check that it fits and that no Japanese is left on an
// English picture.
#include <string>
#include <vector>

namespace gen {

enum class Edition { Japanese, English };
Edition edition();
void setEdition(Edition e);
inline bool english() { return edition() == Edition::English; }

// The Latin face of the English words.
constexpr const char* kLatinFace = "DejaVu Sans";

// One text as drawn: the box it was laid into and where its ink went, in the box's coordinates (0, 0 is the box's
// top left corner), without the strokes of bold and outline.
struct DrawnWords {
  std::string picture;  // filled in when the picture is written
  bool written = false;
  Edition edition = Edition::English;
  std::string text;
  bool translated = true;  // false: words given once, the same in both editions
  bool art = false;  // letters that are part of a drawing, not read as words
  double size = 0;  // font size in pixels
  double boxW = 0, boxH = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
  int brokenWords = 0;  // wrapped lines that break inside a word
  // How it reads, where it was measured on the picture being drawn: the letters' place in the picture's pixels,
  // their colour, the tallest line's ink, the least contrast (relative luminance ratio) between the letters and
  // what lay under them, and the least opacity of the picture under them (where it is not opaque, the contrast is
  // the worse one over black and over white).
  bool measured = false;
  int lines = 1;
  double lineInk = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  unsigned colour = 0;  // 0xRRGGBB
  double contrast = 0;
  double opacityUnder = 0;
};

// Called for every text drawn; the picture it goes on is the next one written.
void noteWords(const DrawnWords& w);
// Called when a picture is about to be written: whether the edition keeps it (Japanese always; English only with
// translated words on it). The noted words go with it.
bool keepPicture(const std::string& relative);
// The words of every picture drawn in English, one line each, tab-separated: picture, written (1) or not (0),
// translated (1) or not (0), size, box width and height, ink left, top, right and bottom, words broken, text (line
// breaks as '|').
bool writeWordsReport(const std::string& path);
// Every text of both editions whose reading was measured, one line each, tab-separated: edition (ja or en),
// picture, written (1) or not (0), translated (1) or not (0), words (1) or letters of a drawing (0), size, tallest line's ink height, lines, letters' left,
// top, right and bottom in the picture, colour (RRGGBB), least contrast, least opacity under the letters, text
// (line breaks as '|').
bool writeTextReport(const std::string& path);

} // namespace gen
