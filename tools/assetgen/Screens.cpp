/*
 * Runs the screen painters one after another, then the story pictures; a new screen needs its call
 * here.
 */
#include "tools/assetgen/Screens.h"

#include "tools/assetgen/Common.h"

void generateScreens() {
  screens::battlefield();
  screens::title();
  screens::options();
  screens::events();
  screens::intermission();
  screens::sidePanel();
  screens::battleMenu();
  screens::unitInfo();
  screens::reading();
  screens::battleExtras();
  screens::guide();
  screens::padCursor();
  generateStoryPictures();
}
