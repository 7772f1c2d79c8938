#pragma once
// Drawing kit of the interface pictures: one look for every window, button and label
// (parchment inside, wooden frame, gold trim, warm dark-brown ink).
#include "tools/assetgen/Palette.h"

#include <cairo.h>
#include <cstdint>
#include <string>
#include <utility>

namespace ui {

// A transparent ARGB picture being drawn.
struct Canvas {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int w = 0, h = 0;
};

Canvas canvas(int w, int h);
// Writes the picture under date/ and releases it.
void finish(Canvas& c, const std::string& relative);

// Deterministic noise for scattering decoration; the same seed gives the same picture.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double uniform() { return (next() >> 8) / 16777216.0; }
  double range(double a, double b) { return a + (b - a) * uniform(); }
};

pal::Rgb mix(pal::Rgb a, pal::Rgb b, double t);
pal::Rgb shade(pal::Rgb c, double f);  // f < 1 darker, f > 1 lighter

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void fillRgb(cairo_t* cr, pal::Rgb c, double a = 1.0);
void strokeRgb(cairo_t* cr, pal::Rgb c, double width, double a = 1.0);
// Vertical gradient as the current source.
void vgrad(cairo_t* cr, double y0, double y1, pal::Rgb top, pal::Rgb bottom, double a = 1.0);

enum class Align { Left, Centre, Right };

struct TextStyle {
  const char* face = "IPAGothic";
  double size = 15;
  pal::Rgb color = pal::uiText;
  double outline = 0;  // width of a contrasting rim around the letters
  pal::Rgb outlineColor = pal::ink;
  double bold = 0.6;   // stroke in the letter colour, since the fonts have no bold face
  Align align = Align::Centre;
  bool wrap = false;   // wrap inside the box width
  double spacing = 0;  // extra pixels between wrapped lines
  bool top = false;    // wrapped text starts at the top of the box instead of its middle
  bool art = false;    // letters that are part of a drawing (a wordmark, a pictogram), not read as words
  double narrow = 1;   // below 1: the letters keep their height and are drawn that much narrower
};

// Words on a picture. Words given in both languages are drawn in the edition's language, the English ones in the
// Latin face; words given once are the same in both editions and keep the style's face (the name, a coin's "G").
struct Words {
  std::string ja, en;
  bool translated = false;
  Words(const char* same) : ja(same), en(same) {}
  Words(std::string same) : ja(same), en(std::move(same)) {}
  Words(std::string japanese, std::string english)
      : ja(std::move(japanese)), en(std::move(english)), translated(true) {}
  // The text of the edition being drawn.
  const std::string& text() const;
};

// The style the words are drawn in: in the English edition, translated words take the Latin face.
TextStyle styleFor(const Words& words, const TextStyle& st);

// Text laid into the box (x, y, w, h): aligned horizontally, centred vertically.
void text(cairo_t* cr, const Words& s, double x, double y, double w, double h, const TextStyle& st);
double textWidth(const Words& s, const TextStyle& st);
// A label down a narrow column: the Japanese one character under another, `step` apart, each in a w-wide cell
// (the labels are all kanji or kana of three bytes each); the English words turned to read upwards over the same
// column.
void verticalText(cairo_t* cr, const Words& s, double x, double y, double w, double step, const TextStyle& st);

// A parchment window in a wooden frame with a gold line.
void window(cairo_t* cr, double x, double y, double w, double h, double frame = 10, double radius = 14);
// A sunken parchment panel inside a window.
void inset(cairo_t* cr, double x, double y, double w, double h, double radius = 6, pal::Rgb base = pal::parchmentDark);

enum class Tone { Wood, Gold, Green, Red, Blue, Parchment, Dark };
pal::Rgb toneBase(Tone t);
// A raised button plate with its rim, without a label.
void plate(cairo_t* cr, double x, double y, double w, double h, double radius, Tone tone, double rim = 2);
// A plate and a centred label in the matching text colour.
void button(cairo_t* cr, double x, double y, double w, double h, const Words& label, Tone tone,
            double size = 18, double radius = 8);
TextStyle labelStyle(Tone tone, double size);
// Helper lines (what a click does, what a setting means): a proportional face at a size whose kana and kanji stand
// 11 px tall, in the softer ink.
TextStyle hintStyle(Align align = Align::Left, double size = 12.5);
// The game's face at a size and colour, with a stroke and an alignment.
TextStyle textStyle(double size, pal::Rgb colour, double bold, Align align);
// The foot of a help card page: a divider and the centred line that says how the card closes.
void cardFoot(cairo_t* cr, double w, double h, const Words& words);

// Small pictograms shared by several screens.
void heartIcon(cairo_t* cr, double cx, double cy, double size);
void coinIcon(cairo_t* cr, double cx, double cy, double size);
void lumberIcon(cairo_t* cr, double cx, double cy, double size);
void diamondRule(cairo_t* cr, double x0, double x1, double y);  // a gold divider with a diamond

} // namespace ui
