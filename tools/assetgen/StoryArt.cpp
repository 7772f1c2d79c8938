// The story pictures: the text window, the wait icons, the overlay marks, the two crawls and the portraits.
#include "tools/assetgen/Screens.h"

#include "tools/assetgen/Common.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Portrait.h"
#include "tools/assetgen/PortraitKit.h"
#include "tools/assetgen/StoryCrawl.h"
#include "tools/assetgen/StoryFrame.h"

#include <cmath>

using sketch::P;

namespace {

// 760 x 195, drawn at (20, 405): the name sits at (+20, +10), the three text lines at (+30, +65 / +98 / +131).
void textWindow() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 760, 195);
  cairo_t* cr = cairo_create(s);
  storyframe::textPanel(cr, 0, 46, 760, 149);
  storyframe::namePlate(cr);
  cairo_destroy(cr);
  gen::savePng(s, "event/window.png");
  cairo_surface_destroy(s);
}

// 16 x 16 wait icons: continue (a gold arrow), new page (two pale chevrons), end of the scene (a gem).
void waitIcons() {
  auto icon = [](const char* path, auto draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw(cr);
    cairo_destroy(cr);
    gen::savePng(s, path);
    cairo_surface_destroy(s);
  };
  icon("event/c_osi.png", [](cairo_t* cr) {
    sketch::poly(cr, {{2, 4}, {14, 4}, {8, 13}}, true);
    sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, 4, 13);
    sketch::ink(cr, 1.5);
  });
  icon("event/c_mekuri.png", [](cairo_t* cr) {
    for (double y : {1.5, 7.5}) {
      sketch::poly(cr, {{2.5, y}, {13.5, y}, {8, y + 6.5}}, true);
      sketch::fillVGrad(cr, pal::white, pal::rgb(0x9FC8F0), y, y + 6.5);
      sketch::ink(cr, 1.3);
    }
  });
  icon("event/c_end.png", [](cairo_t* cr) {
    sketch::poly(cr, {{8, 1.5}, {14.5, 8}, {8, 14.5}, {1.5, 8}}, true);
    sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, 1.5, 14.5);
    sketch::ink(cr, 1.4);
    sketch::poly(cr, {{8, 5}, {11, 8}, {8, 11}, {5, 8}}, true);
    sketch::fillVGrad(cr, pal::rgb(0xFF8A8A), pal::rgb(0xC02A3A), 5, 11);
    cairo_new_path(cr);
  });
}

// 64 x 64 overlay marks drawn over a portrait's head.
void marks() {
  sketch::layer(64, 64, false, "tatie/ase.png", [](cairo_t* cr) {
    sketch::drawSweatDrop(cr, 30, 6, 50, 0.3);
    sketch::drawSweatDrop(cr, 54, 30, 20, 0.2);
  });
  sketch::layer(64, 64, false, "tatie/ikari.png", [](cairo_t* cr) { sketch::drawAngerMark(cr, 32, 32, 54); });
}

} // namespace

void generateStoryPictures() {
  textWindow();
  waitIcons();
  marks();
  storycrawl::opening();
  storycrawl::staffRoll();
  portrait::kio();
  portrait::kyouka();
  portrait::ou();
  portrait::sikenhani();
  portrait::teto();
}
