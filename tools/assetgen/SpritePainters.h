#pragma once
// Painters of sprite cells. Each paints one frame into a cell whose top-left corner is the origin of the
// current cairo transform, sized w x h.
#include <cairo.h>

namespace spr {

void paintFighter(cairo_t* cr, int kind, int frame, int w, int h);   // kinds 0..9 and 27
void paintSlime(cairo_t* cr, int kind, int frame, int w, int h);     // kinds 12..16
void paintGolem(cairo_t* cr, int kind, int frame, int w, int h);     // kinds 17..20, 36
void paintBird(cairo_t* cr, int kind, int frame, int w, int h);      // kinds 21..23
void paintWisp(cairo_t* cr, int kind, int frame, int w, int h);      // kinds 24..26, 37
void paintEffect(cairo_t* cr, int frame, int w, int h);              // row 35
void paintBuilding(cairo_t* cr, int kind, int tile);                 // kinds 28..30, 32 x 32
void paintHitEffect(cairo_t* cr, int frame);                         // 32 x 32
void paintBuildIcon(cairo_t* cr);                                    // kentiku.png, 32 x 32

// Digit sheets: writes suuji/*.png and intermission/intermission_suuji.png.
void generateDigitSheets();

} // namespace spr
