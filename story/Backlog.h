#pragma once
// The story's backlog: every line typed into the text window in this game, with its speaker's name, kept in a ring
// of the newest entries; a new game (and a loaded one) starts it empty. The mouse wheel up or Page Up during a
// scene opens it over the frozen scene, newest at the bottom; the wheel and Page Up/Down scroll it; the wheel down
// past the end, Page Down at the bottom or a right click close it. A divider with the scene's name stands where
// each scene begins.
//
// An entry is what one speaker says between two clearings of the window: the characters as the window shows them
// (two-byte Shift-JIS, or the English edition's letters) and '\n' wherever the window began a new line, so the
// backlog breaks its rows where the window broke them. '\n' is never part of a character of either edition. An
// entry grows as the typewriter types, so the line being typed shows too.
#include "app/Language.h"

constexpr int kBacklogEntries = 256;
constexpr int kBacklogTextBytes = 512;  // the longest stretch between two clearings in the scripts is ~210
constexpr int kBacklogNameBytes = 32;
constexpr int kBacklogRows = 14;        // rows the panel shows, at the text window's pitch

struct BacklogEntry {
  char name[kBacklogNameBytes];  // Shift-JIS, "" for narration
  int scene;
  int length;                    // bytes used of text
  char text[kBacklogTextBytes];  // NUL-terminated
};

struct Backlog {
  BacklogEntry entries[kBacklogEntries];  // a ring; the newest is at `newest`
  int count;        // entries kept, up to kBacklogEntries
  int newest;
  bool entryOpen;   // the newest entry still takes text
  bool shown;       // the panel is open and the scene stands still
  int scroll;       // rows scrolled up from the bottom (0: the newest row is the panel's last)
  int panelImage;   // loaded the first time the panel opens
  bool panelLoaded;
  // Where text typed for a step that has not had its first frame yet begins in the newest entry (-1: none). Such
  // text (typed past an 'S' by a click or Space) is the next dialogue step's speaker's, who is named only in that
  // step's first frame, which may come after the window has been cleared.
  int unsettledFrom;

  // Typing, called by the typewriter; `settled`: the step typing it has had its first frame.
  void addCharacter(const char* bytes, int length, const char* speaker, int scene, bool settled);
  void addBreak(bool settled);  // the window went on to a new line
  void endEntry();  // the window was cleared
  // A dialogue step has named its speaker: text typed for it before (past an 'S') moves under that name.
  void settle(const char* speaker);
  void clear();     // nothing said yet; the panel picture stays loaded

  // Reading.
  const BacklogEntry* entry(int age) const;  // 0 is the newest; nullptr past the oldest kept
  // The oldest entry kept of each scene with a name has a divider with that name above it, a row of its own.
  bool beginsScene(int age) const;
  int rowsOf(int age) const;
  int totalRows() const;
  int maxScroll() const;
  // One frame of the backlog's input; returns whether the panel is open after it.
  bool input(int wheelNotches, bool pageUp, bool pageDown, bool rightClick);
  // The dimmed screen and the panel with the rows in view; the scroll marks use the window's page icon. The panel
  // picture holds words, so it is the edition's own.
  void draw(Language language, int dimImage, int pageIcon, int textColour);

  BacklogEntry& newEntry(const char* name, int scene);
  void splitOff(int from, const char* name);
};
