#include <string>

#include "app/GameState.h"
#include "story/Encoding.h"
#include "tools/sim/Dump.h"

namespace {

// An entry's text with its breaks as newlines.
std::string entryText(const BacklogEntry& e) {
  std::string text = toUtf8(e.text);
  for (char& c : text)
    if (c == '@') c = '\n';
  return text;
}

}  // namespace

void dumpReading(JsonWriter& w, const GameState& g) {
  w.field("battleSpeed", g.battleSpeed);
  const Backlog& b = g.storyPlayer.backlog;
  w.beginObject("backlog");
  w.field("open", b.shown);
  w.field("scroll", b.scroll);
  // Oldest first, as the panel lists them from the top.
  w.beginArray("lines");
  for (int age = b.count - 1; age >= 0; --age) {
    const BacklogEntry& e = *b.entry(age);
    w.beginObject();
    w.field("name", toUtf8(e.name));
    w.field("text", entryText(e));
    w.endObject();
  }
  w.endArray();
  w.endObject();
  w.field("autoAdvance", g.storyPlayer.autoAdvance.on);
}
