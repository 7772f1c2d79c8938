/*
 * Writes the story player as one nested object: its place in the script, the text being typed, the
 * window, the portraits and the scroll. Text held in Shift-JIS is converted to UTF-8 before it
 * reaches the writer. The state is only read, so dumping does not advance the scene.
 */
#include "app/GameState.h"
#include "platform/ShiftJis.h"
#include "tools/sim/Dump.h"

namespace {

// Taking the array by reference keeps its length in the type, so all five layers are written and
// an array of another size does not compile.
void layers(JsonWriter& w, const char* name, const int (&l)[5]) { w.array(name, l); }

}  // namespace

void dumpStory(JsonWriter& w, const GameState& g) {
  const StoryPlayer& p = g.storyPlayer;
  w.beginObject("storyPlayer");
  w.field("scene", p.scene);
  w.field("step", p.step);
  w.field("running", p.running);
  w.field("waiting", p.waiting);
  w.field("clearPending", p.clearPending);
  w.field("endPending", p.endPending);
  w.field("waitFrames", p.waitFrames);
  w.field("stepFrames", p.stepFrames);
  w.field("line", p.line);
  w.field("column", p.column);
  w.field("messageIndex", p.messageIndex);
  w.field("cursor", p.cursor);
  w.field("typeFrames", p.typeFrames);
  w.field("waitSlot", p.waitSlot);
  w.field("shownPending", p.shownPending);
  w.beginArray("textLines");
  // Every line slot is written in order, without a key.
  for (const char* text : p.textLines) w.field(nullptr, toUtf8(text));
  w.endArray();
  // With no speaker the pointer is null and an empty string is written, so the key is present
  // either way.
  w.field("speakerName", toUtf8(p.speakerName ? p.speakerName : ""));
  w.field("windowY", p.windowY);
  w.field("leftX", p.leftX);
  w.field("leftY", p.leftY);
  w.field("rightX", p.rightX);
  w.field("rightY", p.rightY);
  w.field("leftSlideX", p.leftSlideX);
  w.field("leftSlideY", p.leftSlideY);
  w.field("rightSlideX", p.rightSlideX);
  w.field("rightSlideY", p.rightSlideY);
  w.field("centreX", p.centreX);
  w.field("centreY", p.centreY);
  w.field("centreVisible", p.centreVisible);
  w.field("leftMirrored", p.leftMirrored);
  w.field("rightMirrored", p.rightMirrored);
  w.field("centreMirrored", p.centreMirrored);
  layers(w, "leftLayers", p.leftLayers);
  layers(w, "rightLayers", p.rightLayers);
  layers(w, "centreLayers", p.centreLayers);
  w.field("imagesLoaded", p.imagesLoaded);
  w.field("scrollImage", p.scrollImage);
  w.field("scrollPos", p.scrollPos);
  w.field("quitRequested", p.quitRequested);
  w.fieldText("language", languageCode(p.language));
  w.endObject();
}
