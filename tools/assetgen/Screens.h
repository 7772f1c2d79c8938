#pragma once
#include <cairo.h>
// Screens, windows, buttons and labels; the story pictures are drawn last, from generateScreens().

void generateStoryPictures();  // portraits, text window, crawls

namespace screens {
void battlefield();    // back1, grid frame, cell markers, grid toggle
void title();          // title picture, title buttons and their highlights
void options();        // options window, meter segments, selection bar
void events();         // banners, game over, save/load frame and slots, black
void intermission();   // the save window's pictures
void sidePanel();      // side panel, selection panel, next-wave button, wave labels
// In panel coordinates: what lies under the side panel's pieces the game draws over it (the seconds' unit).
void sidePanelFrameOnly(cairo_t* cr);
void sidePanelBehind(cairo_t* cr);
void battleMenu();     // battle menu window, recruit/purchase buttons, tags, dialogs
void unitInfo();       // the ten unit descriptions
void reading();        // backlog panel, AUTO mark, battle speed plates
void battleExtras();   // Menu, help and speed buttons, badges, "no" mark, boss plate, refund tag, PAUSE
void guide();          // the first stage's hints and arrows, the help card
void padCursor();      // the pointer the game pad moves
} // namespace screens
