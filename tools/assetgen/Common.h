#pragma once
// Shared plumbing of the asset generator: where files go, and how they are written.
#include <cairo.h>
#include <string>

namespace gen {

// Root of the game folder being generated (the "date" directory itself).
const std::string& outRoot();
void setOutRoot(const std::string& root);

// Full path for a file under date/, creating its folders.
std::string outPath(const std::string& relative);

// Writes a cairo image surface as PNG under date/ (an English picture under date/en/, and only one with words);
// returns false on failure.
bool savePng(cairo_surface_t* surface, const std::string& relative);

// Writes raw bytes under date/.
bool saveBytes(const std::string& relative, const void* data, size_t size);

} // namespace gen

// Each module generates its own share of the files.
void generateSprites();  // sprite sheets, digit sheets, hit effect, building tiles
void generateScreens();  // screens, windows, buttons, labels, panels, story pictures
void generateAudio();    // sound effects and music
void generateIcon();     // the desktop icon, beside date/ in icons/
