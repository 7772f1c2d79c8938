#pragma once
// Every picture and sound the game loads, and how the sprite sheets are cut into animation frames.
#include "app/GameState.h"
#include "app/Language.h"
#include "assets/Sounds.h"

struct GameState;

void loadImageStep(GameState& game, int step);  // start-up images, steps 0..5
void loadSheets(GameState& game);                // the 38 sprite sheets
void cutSheets(GameState& game);                 // frames, glyphs, tags and buttons cut from the sheets
void loadSounds(GameState& game);                // music and sounds; hands the music to the story player
void prefetchStartupImages(Language language);   // starts decoding the six steps' pictures of that edition
// The start-up pictures with words (and their cuts, once the sheets are cut) again, in game.language's edition.
void reloadEditionImages(GameState& game);

// Paths, in load order, so tests can check the generated folder against what the game loads. Start-up decodes
// the pictures of the six steps ahead, on a thread (see PrefetchImages).
constexpr int kStartupImageCount = 62;
struct StartupPicture {
  int id;  // its place in the loading order, which says which handle it goes to
  const char* file;
};
extern const StartupPicture kStartupPictures[kStartupImageCount];
extern const char* const kSheetFiles[kSpriteSheets];
// The music and sound files: assets/Sounds.h, beside their names.
