#pragma once
// The English edition of the story: its lines, its name plates and the rules its text is typed by.
#include "app/Language.h"

// Codes in English lines follow this marker ("^B", "^C^S", "^@"), so B, C, E and S stay letters. No English line
// contains it otherwise.
constexpr char kCodeMarker = '^';
// Latin text reads better in a face made for it; the player's Japanese face stays for the Japanese edition.
constexpr const char* kEnglishFontFace = "DejaVu Sans";
constexpr int kEnglishTextSize = 24;
// The widest a line of text may be, from x 50: the wait icon after it (5 px gap, 16 px wide) ends by x 761, inside
// the window's dark field, which runs to x 771.
constexpr int kEnglishLineWidth = 690;

int englishLineCount(int scene);
// Line `index` of a scene in English; "^E" past its lines and for a scene without lines.
const char* englishLine(int scene, int index);
// The line the player stores for that edition.
const char* storyLine(Language language, int scene, int index);
// English name plate of a speaker, by its number in the scripts' Name list.
const char* englishSpeaker(int name);
