#pragma once
// The game's own settings, kept in SETTINGS.DAT beside CONFIG.DAT (whose eight lines stay as they are): a header
// line, then one "key value" line per setting, CR LF. The text form is pure, so it is checked without a display.
// A key this game does not know is kept and written back as it was, so a newer game's settings survive an older
// one; a line of a known key that cannot be read gives that key's default and touches nothing else.
//
// Adding a setting: a field here, a row in kIntSettings (Settings.cpp) with its key, range and default, and the
// names of its values when it is a choice. The lines read in the story have a line form of their own: one line a
// scene with a line read, "read.<scene> <one 0 or 1 a line>".
#include <string>

#include "story/Reading.h"

struct GameState;

constexpr const char* kSettingsFile = "SETTINGS.DAT";

struct Settings {
  int guideStep;  // the first stage's guide: how many of its hints are behind the player
  int guideDone;  // 1 once the guide has run to its end (or was switched off): it does not come back
  int guide;      // the guide is switched on (it shows until it is done)
  int badges;     // placed fighters show their level badges
  int meter;      // the frame-rate meter shows
  int language;   // LanguageChoice (app/Language.h): as the system, or one edition whatever the system says
  StoryReading story;  // text speed, auto-advance pause, Ctrl, the lines read and the crawls seen

  std::string header;  // the file's first line as read (a newer game's version is kept); empty for a new file
  std::string kept;    // the lines of keys this game does not know, each with its CR LF, in the file's order
};

Settings defaultSettings();
// Anything that is not a settings file (no header of ours) gives the defaults; `foreign` says so. `damaged` says
// whether a line of a known key could not be read (it gave its key's default).
Settings parseSettings(const std::string& text, bool* foreign = nullptr, bool* damaged = nullptr);
std::string formatSettings(const Settings& settings);

// Read once at start-up into game.settings; a file that is not ours, cannot be read or has a line that cannot be
// read is kept beside as SETTINGS.DAT.bad before it is first replaced.
void readSettings(GameState& game, const char* path);
// The player's language choice in the settings file at path (kLanguageSystem without one), for the start-up
// pictures decoded before the game reads its settings.
int languageChoiceIn(const char* path);
// Written whole, through the safe replace, whenever a setting changes.
void writeSettings(GameState& game, const char* path);
