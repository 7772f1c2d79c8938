#pragma once
// The music tracks and the sound effects by name. A name is its handle's place in GameState::music or
// GameState::sounds and its file's place in kMusicFiles or kSoundFiles, which loadSounds loads in this order.

enum MusicTrack : int {
  kMusicBattle,        // the battle; started by the dispatch whenever it is not playing in battle
  kMusicOpening,       // the opening crawl
  kMusicEnding,        // the ending's epilogue and the staff roll
  kMusicConversation,  // the conversations of most scenes
  kMusicTitle,         // the title screen
  kMusicTracks,
};

enum SoundEffect : int {
  kSoundHit,        // a hit in battle
  kSoundLevelUp,    // a fighter or building levelled up
  kSoundError,      // an action refused (too little gold, a slot that cannot be saved or loaded)
  kSoundRemove,     // a fighter or building withdrawn
  kSoundFallen,     // an actor defeated
  kSoundAppear,     // a wave's monsters start to appear
  kSoundPlaced,     // a fighter or building placed
  kSoundRecruit,    // a fighter recruited
  kSoundGameOver,   // the village's life has reached 0
  kSoundGoToNext,   // the title starts a game; the save window's Next button
  kSoundLifeLost,   // a monster reached the village
  kSoundMenuOpen,   // the battle menu opens
  kSoundSaveLoad,   // a slot saved or loaded
  kSoundClick,      // a click in the battle HUD
  kSoundDismiss,    // a recruit dismissed
  kSoundEffects,
};

// The record keeps room for four sounds more than it names; they are never loaded.
constexpr int kSoundSlots = kSoundEffects + 4;

inline constexpr const char* kMusicFiles[kMusicTracks] = {
    "date/music/pua.ogg", "date/music/densi.ogg", "date/music/nobinobi.ogg", "date/music/kaiwa.ogg",
    "date/music/title.ogg",
};

inline constexpr const char* kSoundFiles[kSoundEffects] = {
    "date/sound/hit.wav",       "date/sound/levelup.wav",   "date/sound/error.wav",     "date/sound/tekkyo.wav",
    "date/sound/yarare.wav",    "date/sound/syutugen.wav",  "date/sound/setti.wav",     "date/sound/kanyu.wav",
    "date/sound/gameover.wav",  "date/sound/go_to_next.wav", "date/sound/life_minus.wav", "date/sound/menu_open.wav",
    "date/sound/save_load.wav", "date/sound/click.wav",     "date/sound/jokyo.wav",
};
