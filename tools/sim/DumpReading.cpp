/*
 * Writes the reading side of the dump: text settings, battle speed, guide, backlog, auto advance
 * and pad. Settings held as numbers are turned into names through small tables, and Shift-JIS
 * story text is converted to UTF-8 on the way out. The "reading" and "backlog" groups are nested
 * objects; the other fields land directly in the object the caller has open.
 */
#include <string>

#include "app/GameState.h"
#include "app/Guide.h"
#include "platform/ShiftJis.h"
#include "tools/sim/Dump.h"

namespace {
using namespace layout;
}  // namespace

namespace {

// An entry's text, its line breaks as newlines.
std::string entryText(const BacklogEntry& e) { return toUtf8(e.text); }

}  // namespace

void dumpReading(JsonWriter& w, const GameState& g) {
  // The reading settings by the names the settings file writes.
  static const char* const kSpeeds[] = {"slow", "normal", "fast", "instant"};
  static const char* const kPauses[] = {"short", "normal", "long"};
  static const char* const kCtrl[] = {"read", "all"};
  static const char* const kLanguages[] = {"system", "ja", "en"};
  // The count must equal the length of the table passed, as it is the only bound on the index.
  // With the four speeds, 3 gives "instant" and 4 gives "?".
  auto named = [](const char* const* names, int count, int v) { return v >= 0 && v < count ? names[v] : "?"; };
  const Settings& s = g.settings;
  w.beginObject("reading");
  w.fieldText("textSpeed", named(kSpeeds, 4, s.story.textSpeed));
  w.fieldText("autoPause", named(kPauses, 3, s.story.autoPause));
  w.fieldText("ctrlSkips", named(kCtrl, 2, s.story.ctrlSkips));
  w.field("badges", s.badges);
  w.field("meter", s.meter);
  w.field("guide", s.guide);
  // This is the player's setting, so it may read "system"; dumpStory writes the language the story
  // player holds.
  w.fieldText("language", named(kLanguages, 3, s.language));
  w.field("seenOpening", s.story.seenOpening);
  w.field("seenStaffRoll", s.story.seenStaffRoll);
  w.endObject();
  // Only the number of read lines is dumped, not which ones.
  w.field("linesRead", s.story.lines.count());
  w.field("battleSpeed", g.battleSpeed);
  w.field("battleHeld", g.battleHeld);
  w.field("helpOpen", g.helpOpen);
  w.fieldText("guideHint", guideHintName(g.guideHint));
  // The middle of what the hint points at.
  const ScreenBox target = guideTarget(g);
  // The box is reduced to one point, written as an x, y pair.
  const int point[2] = {target.centreX(), target.centreY()};
  w.array("guideTarget", point);
  // The same two settings also appear inside the "settings" object of dumpMenus; here they sit one
  // level up, so the keys do not clash.
  w.field("guideDone", g.settings.guideDone);
  w.field("guideStep", g.settings.guideStep);
  w.field("guideActive", g.guideActive);
  w.array("speedPlateImages", g.speedPlateImages);
  w.field("extraKeysHeld", g.extraKeysHeld);
  w.field("extraKeysPressed", g.extraKeysPressed);
  w.field("wheelNotches", g.wheelNotches);
  w.field("lastMouseX", g.lastMouseX);
  w.field("lastMouseY", g.lastMouseY);
  w.field("seenMouseX", g.seenMouseX);
  w.field("seenMouseY", g.seenMouseY);
  const Backlog& b = g.storyPlayer.backlog;
  w.beginObject("backlog");
  w.field("open", b.shown);
  w.field("scroll", b.scroll);
  // Oldest first, as the panel lists them from the top.
  w.beginArray("lines");
  // Age 0 is the newest entry, so the loop counts down: with three entries it visits 2, 1, 0. An
  // empty backlog starts at -1 and leaves an empty array.
  for (int age = b.count - 1; age >= 0; --age) {
    // The pointer is dereferenced unchecked, which relies on an entry existing for each age from 0
    // to count - 1.
    const BacklogEntry& e = *b.entry(age);
    w.beginObject();
    w.field("name", toUtf8(e.name));
    w.field("text", entryText(e));
    w.field("scene", e.scene);
    w.endObject();
  }
  w.endArray();
  w.field("entryOpen", b.entryOpen);
  w.field("unsettledFrom", b.unsettledFrom);
  w.field("panelImage", b.panelImage);
  w.endObject();
  const AutoAdvance& a = g.storyPlayer.autoAdvance;
  w.field("autoAdvance", a.on);
  w.field("autoAdvanceTyped", a.typed);
  w.field("autoMarkImage", a.markImage);
  const int padCursor[2] = {g.padCursorX, g.padCursorY};
  w.array("padCursor", padCursor);
  w.field("padConnected", g.padConnected);
  w.field("padPointer", g.padPointer);
  w.field("padButtonsHeld", g.padButtonsHeld);
  w.field("padButtonsPressed", g.padButtonsPressed);
  w.field("padCursorImage", g.padCursorImage);
}
