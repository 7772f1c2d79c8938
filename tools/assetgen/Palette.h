#pragma once
// The game's one palette and line style, shared by every picture so the art reads as one set.
#include <cairo.h>
#include <cstdint>

namespace pal {

struct Rgb { double r, g, b; };

constexpr Rgb rgb(uint32_t hex) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// Outlines: a warm dark brown rather than black, 1.5 px on sprites, 3 px on large pictures.
constexpr Rgb ink = rgb(0x2B1D14);
constexpr double spriteLine = 1.5;
constexpr double bigLine = 3.0;

// Landscape
constexpr Rgb grassLight = rgb(0x8CC965);
constexpr Rgb grass = rgb(0x6BAF4B);
constexpr Rgb grassDark = rgb(0x4E8A3A);
constexpr Rgb dirt = rgb(0xC9A46A);
constexpr Rgb dirtDark = rgb(0xA07E4B);
constexpr Rgb rock = rgb(0x8C8C96);
constexpr Rgb rockDark = rgb(0x5E5E6A);
constexpr Rgb water = rgb(0x4FA3D9);
constexpr Rgb sky = rgb(0x9FD6F2);

// Interface: parchment windows with wooden frames and gold trim
constexpr Rgb parchment = rgb(0xF3E4C0);
constexpr Rgb parchmentDark = rgb(0xD9C08E);
constexpr Rgb wood = rgb(0x8A5A32);
constexpr Rgb woodDark = rgb(0x5C3A1E);
constexpr Rgb gold = rgb(0xF2C14E);
constexpr Rgb goldDark = rgb(0xB9862A);
constexpr Rgb uiText = rgb(0x3A2614);
// Helper lines: softer than the labels, still 4.5:1 on the darkest parchment they stand on.
constexpr Rgb uiHint = rgb(0x5C3A1E);
constexpr Rgb uiRed = rgb(0xD9483B);
constexpr Rgb uiBlue = rgb(0x3B74D9);
constexpr Rgb uiGreen = rgb(0x4BAF5A);
constexpr Rgb white = rgb(0xFFFFFF);

// Skin and hair
constexpr Rgb skin = rgb(0xF7D2B0);
constexpr Rgb skinShade = rgb(0xE3B08C);
constexpr Rgb hairKio = rgb(0xE8B54A);       // the prince: golden
constexpr Rgb hairKyouka = rgb(0x3A3550);    // the attendant: blue-black
constexpr Rgb hairOu = rgb(0xCFCFD6);        // the King: silver
constexpr Rgb hairSikenhani = rgb(0xB2473A); // the big sister: auburn
constexpr Rgb hairTeto = rgb(0xF29AC2);      // the small ally: pink

// Monster families
constexpr Rgb slimeBlue = rgb(0x4F9BE8);
constexpr Rgb slimeGreen = rgb(0x63C95A);
constexpr Rgb slimeOrange = rgb(0xF28C3A);
constexpr Rgb slimeYellow = rgb(0xF2D23A);
constexpr Rgb slimeWhite = rgb(0xEDEFF5);
constexpr Rgb golemYellow = rgb(0xD9B84A);
constexpr Rgb golemRed = rgb(0xC9553F);
constexpr Rgb golemBlue = rgb(0x5A7FC9);
constexpr Rgb golemBig = rgb(0x8C7A66);
constexpr Rgb birdBlack = rgb(0x3A3A48);
constexpr Rgb birdPurple = rgb(0x8A55C9);
constexpr Rgb birdRed = rgb(0xD93B3B);
constexpr Rgb wispYellow = rgb(0xF5E26A);
constexpr Rgb wispGreen = rgb(0x7DF29A);
constexpr Rgb wispBlue = rgb(0x6AB8F5);
constexpr Rgb bossBlack = rgb(0x2A2230);

inline void set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

} // namespace pal
