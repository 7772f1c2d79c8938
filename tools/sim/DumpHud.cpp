/*
 * Appends the hover, selection, popup, placing, dismiss and info values of the game state to the
 * JSON object the caller has open, so these names must not clash with those other dumps put in the
 * same object. Values typed bool come out as true or false, integers as numbers.
 */
#include "tools/sim/Dump.h"

#include "app/GameState.h"

// battlePaused, showHexFrame, loadWindowOpen and materials are written by dumpApp, dumpMenus and dumpWaves.
void dumpHud(JsonWriter& w, const GameState& g) {
  w.field("hoverCol", g.hoverCol);
  w.field("hoverRow", g.hoverRow);
  w.field("selectedIndex", g.selectedIndex);
  w.field("selectedType", g.selectedType);
  w.field("clickConsumed", g.clickConsumed);
  w.field("popupX", g.popupX);
  w.field("popupY", g.popupY);
  w.field("placingFighter", g.placingFighter);
  w.field("placingIndex", g.placingIndex);
  w.field("placingBuilding", g.placingBuilding);
  w.field("placingKind", g.placingKind);
  w.field("dismissOpen", g.dismissOpen);
  w.field("dismissSlot", g.dismissSlot);
  w.field("infoOpen", g.infoOpen);
  w.field("infoKind", g.infoKind);
}
