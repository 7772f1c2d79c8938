#include "tools/assetgen/Screens.h"

// Portraits, the text window and the crawls; drawn by the story pictures module.
void generateStoryPictures() {}
