/*
 * Paints two tall pictures for scrolling and saves each as a PNG. Both functions work the same
 * way: they make a transparent surface, wrap its context in one text writer, and walk a running y
 * down the page, drawing centred lines and ornaments as they go. The step after each line is a
 * fixed number, not the measured text height, so the positions stay the same whichever language is
 * drawn. The prologue closes with a silhouette placed from the bottom edge, and the staff roll
 * with a block placed from a fixed row. When the English edition is built, each line also hands
 * its measured place to gen::noteWords.
 */
#include "tools/assetgen/StoryCrawl.h"

#include "tools/assetgen/Common.h"
#include "tools/assetgen/Edition.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PortraitKit.h"
#include "tools/assetgen/Ui.h"

#include <cmath>
#include <pango/pangocairo.h>

namespace {

constexpr int crawlW = 800;
constexpr double kMargin = 40;  // the least room left and right of a line
const pal::Rgb paper = pal::rgb(0xF6EEDC), heading = pal::gold;

// Text is laid out with fixed font options, so the pictures come out the same on every machine.
struct Writer {
  // Borrowed from the caller, and needed by each centred call. The layout below is owned and
  // released in the destructor.
  cairo_t* cr;
  PangoLayout* layout;
  explicit Writer(cairo_t* c) : cr(c) {
    layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, outlines and advances are not snapped to the pixel grid, so a line's
    // measured width depends on the font alone.
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
    cairo_font_options_destroy(fo);
    // The options were set on the layout's context behind its back. Pango needs this call to drop
    // what it has already worked out from the old ones.
    pango_layout_context_changed(layout);
  }
  ~Writer() { g_object_unref(layout); }

  // Centred on x = 400 with its top at y; returns the height used.
  double centred(const ui::Words& words, double y, double px, pal::Rgb c, bool bold = false, double outline = 0) {
    // The face follows the words and not just the edition: text that is not marked as translated
    // keeps the Japanese face in an English build too.
    const bool latin = words.translated && gen::english();
    const char* text = words.text().c_str();
    PangoFontDescription* fd = pango_font_description_from_string(latin ? gen::kLatinFace : "IPAPGothic");
    // An absolute size is in device units, so px means pixels whatever the font resolution. Pango
    // counts in 1/PANGO_SCALE steps.
    pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(fd, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, text, -1);
    int w, h;
    pango_layout_get_pixel_size(layout, &w, &h);
    if (gen::english()) {
      // Its box is the picture's width less the margins, as tall as the line.
      gen::DrawnWords d;
      d.text = words.en;
      d.translated = words.translated;
      d.size = px;
      d.boxW = crawlW - 2 * kMargin;
      d.boxH = d.bottom = h;
      d.left = std::round(crawlW / 2.0 - w / 2.0) - kMargin;
      d.right = d.left + w;
      gen::noteWords(d);
    }
    // Rounding starts the line on a whole pixel when its width is odd: 301 wide gives 249.5, which
    // becomes 250.
    cairo_move_to(cr, std::round(crawlW / 2.0 - w / 2.0), y);
    // The outline goes down first and the fill covers its inner half, so about outline / 2 pixels
    // show around each glyph.
    if (outline > 0) {
      pango_cairo_layout_path(cr, layout);
      pal::set(cr, pal::ink);
      cairo_set_line_width(cr, outline);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      // The stroke used up the path and with it the current point, so the fill has to be moved
      // back to the same start.
      cairo_move_to(cr, std::round(crawlW / 2.0 - w / 2.0), y);
    }
    pal::set(cr, c);
    pango_cairo_show_layout(cr, layout);
    return h;
  }
};

// Both bars start 16 from the centre, leaving room for the diamond that reaches 8 to each side.
// With half = 160 they run from 240 to 384 and from 416 to 560, so half must stay above 16.
void ornament(cairo_t* cr, double y, double half) {
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 400 + side * 16, y);
    cairo_line_to(cr, 400 + side * half, y);
    pal::set(cr, pal::goldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  sketch::poly(cr, {{400, y - 8}, {408, y}, {400, y + 8}, {392, y}}, true);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, y - 8, y + 8);
  sketch::ink(cr, 1.5);
}

// The village at dawn, in silhouette: the close of the prologue.
void villageSilhouette(cairo_t* cr, double base) {
  // The glow fades from nothing at 220 above the base to 45 % at the base, so its upper edge does
  // not show against the background behind the picture.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, base - 220, 0, base);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.55, 0.25, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.55, 0.25, 0.45);
  cairo_rectangle(cr, 0, base - 220, crawlW, 220);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the source, so this gives up just the local one.
  cairo_pattern_destroy(g);
  const pal::Rgb dark = pal::rgb(0x1A1220);
  // hills
  sketch::smooth(cr, {{-20, base}, {-20, base - 70}, {160, base - 110}, {380, base - 80}, {600, base - 120},
                   {820, base - 90}, {820, base}},
              false, 1.0);
  cairo_close_path(cr);
  pal::set(cr, dark);
  cairo_fill(cr);
  // houses with pointed roofs, and the castle on the right-hand hill
  for (int i = 0; i < 6; ++i) {
    // Six houses with uneven spacing, height and footing, worked out from the index so that each
    // run draws the same village. Odd houses shift right by 10, which makes the gaps between the
    // 44-wide walls alternate between 28 and 8.
    double x = 90 + i * 62 + (i % 2) * 10, h = 34 + (i % 3) * 8, y = base - 96 + (i % 2) * 6;
    sketch::poly(cr, {{x, y}, {x + 44, y}, {x + 44, y - h}, {x + 22, y - h - 24}, {x, y - h}}, true);
    pal::set(cr, dark);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 16, y - h + 10, 10, 10);
    pal::set(cr, pal::gold, 0.9);
    cairo_fill(cr);
  }
  // The castle's foot sits 2 below the hill's highest control point, at x 600. It shares the
  // hills' colour, so the two read as one outline.
  double cx = 600, cy = base - 118;
  sketch::poly(cr, {{cx - 70, cy}, {cx - 70, cy - 60}, {cx - 50, cy - 60}, {cx - 50, cy - 100}, {cx - 40, cy - 130},
                 {cx - 30, cy - 100}, {cx - 30, cy - 70}, {cx + 30, cy - 70}, {cx + 30, cy - 110}, {cx + 40, cy - 140},
                 {cx + 50, cy - 110}, {cx + 50, cy - 60}, {cx + 70, cy - 60}, {cx + 70, cy}},
            true);
  pal::set(cr, dark);
  cairo_fill(cr);
  for (double wx : {cx - 45, cx + 35, cx - 8}) {
    cairo_rectangle(cr, wx, cy - 50, 9, 14);
    pal::set(cr, pal::gold, 0.9);
    cairo_fill(cr);
  }
}

} // namespace

void storycrawl::opening() {
  // A new ARGB surface is fully transparent and no background is painted, so whatever lies behind
  // the picture shows through.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, crawlW, 1980);
  cairo_t* cr = cairo_create(s);
  Writer w(cr);
  double y = 60;
  w.centred("Kelmora", y, 64, heading, true, 4);
  y += 100;
  w.centred({"― 序章 ―", "— Prologue —"}, y, 30, paper);
  y += 60;
  ornament(cr, y, 160);
  y += 90;
  // One entry per line; "" starts a new paragraph.
  const ui::Words lines[] = {
      {"遠い昔、大陸の西の果てに", "Long ago, at the western edge of the continent,"},
      {"ケルモラという小さな王国があった。", "there lay a small kingdom called Kelmora."},
      "",
      {"豊かな森と澄んだ川に囲まれ、", "Ringed by deep forests and clear rivers,"},
      {"人々は穏やかに暮らしていた。", "its people lived in peace."},
      "",
      {"だがある年、東の荒れ野から", "But one year, out of the wastes to the east,"},
      {"魔物の群れが押し寄せてきた。", "a horde of monsters came pouring in."},
      "",
      {"スライム、ゴーレム、怪鳥、ウィスプ……", "Slimes, golems, monstrous birds, wisps…"},
      {"群れは日ごとに数を増し、", "The horde grew by the day,"},
      {"国境の村を次々と呑み込んでいく。", "swallowing the border villages one by one."},
      "",
      {"王は民を守るため、都の手前の村に", "To shield his people, the King resolved to make"},
      {"最後の防衛線を敷くことを決めた。", "a last stand at the village before the capital."},
      "",
      {"その指揮を任されたのは、", "The command fell to"},
      {"王のひとり息子、キオ王子。", "the King's only son, Prince Kio:"},
      {"昼まで寝ていることで名高い、", "famous for sleeping until noon"},
      {"国一番の怠け者である。", "and for being the laziest man in the kingdom."},
      "",
      {"傍らに控えるのは、王子付きの侍女キョウカ。", "At his side stands Kyouka, the prince's attendant,"},
      {"投げナイフの名手にして、", "a master of the throwing knife"},
      {"王子をいちばんよく知る人。", "and the one who knows him best."},
      "",
      {"村の後ろには、守るべき人々がいる。", "Behind the village live the people he must protect."},
      {"退くことは、許されない。", "There can be no retreat."},
      "",
      {"いま、王子の初陣が始まる――。", "And now, the prince's first battle begins."},
  };
  // Text advances y by 50 and an empty entry by a further 46, so lines on either side of a
  // paragraph break are 96 apart.
  for (const ui::Words& line : lines) {
    if (line.text().empty()) {
      y += 46;
      continue;
    }
    w.centred(line, y, 28, paper);
    y += 50;
  }
  // The 21 lines and 8 breaks take y from 310 to 1728, and the glow begins at 1740. Added lines
  // push the text down into the silhouette, which stays put, so the surface height and this base
  // must grow with them.
  villageSilhouette(cr, 1960);
  // The writer is still in scope but must not draw from here on. Its destructor touches the layout
  // and not the context.
  cairo_destroy(cr);
  gen::savePng(s, "event/hajimari.png");
  cairo_surface_destroy(s);
}

void storycrawl::staffRoll() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, crawlW, 2050);
  cairo_t* cr = cairo_create(s);
  Writer w(cr);
  double y = 80;
  w.centred({"スタッフ", "Staff"}, y, 40, heading, true, 3);
  y += 70;
  ornament(cr, y, 140);
  y += 110;
  struct Credit {
    ui::Words role;
    ui::Words name;
  };
  const ui::Words developers{"Kelmora の開発者たち", "The Kelmora developers"};
  const Credit credits[] = {
      {{"企画・開発", "Planning & Development"}, {"「Kelmora」開発チーム", "The Kelmora team"}},
      {{"プログラム", "Programming"}, developers},
      {{"グラフィック", "Graphics"}, developers},
      {{"音楽・効果音", "Music & Sound"}, developers},
      {{"シナリオ", "Story"}, developers},
  };
  // Each credit takes 164 rows, 42 from role to name and 122 to the next role, so five of them
  // take y from 260 to 1080.
  for (const Credit& c : credits) {
    w.centred(c.role, y, 24, heading);
    y += 42;
    w.centred(c.name, y, 32, paper);
    y += 122;
  }
  w.centred({"出演", "Cast"}, y, 24, heading);
  y += 42;
  const ui::Words cast[] = {{"キオ", "Kio"}, {"キョウカ", "Kyouka"}, {"王様", "The King"},
                            {"しけんはんいここまで", "Sikenhani"}, {"テト", "Teto"}};
  for (const ui::Words& name : cast) {
    w.centred(name, y, 30, paper);
    y += 52;
  }
  // The last 600 rows are the screen the roll stops on (top at -1450).
  const double last = 1450;
  // From here positions count from the stopping screen's top and no longer from y. The cast list
  // leaves y at 1382, 68 rows above that screen; a longer list would run into it unless last and
  // the surface height move too.
  ornament(cr, last + 150, 160);
  w.centred("Kelmora", last + 200, 72, heading, true, 4);
  w.centred({"遊んでいただき、ありがとうございました", "Thank you for playing!"}, last + 330, 30, paper);
  w.centred({"Thank you for playing!", "See you again, Your Highness."}, last + 385, 26, sketch::lighter(pal::gold, 0.4));
  ornament(cr, last + 460, 160);
  // The context goes before the surface is saved, so that drawing is finished when the pixels are
  // written out.
  cairo_destroy(cr);
  gen::savePng(s, "event/staff_roll.png");
  cairo_surface_destroy(s);
}
