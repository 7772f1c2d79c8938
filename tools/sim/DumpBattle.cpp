/*
 * Writes the battle state as five named arrays inside the object the caller has open. The top
 * function walks the containers in stored order and hands cells, actors and obstacles to helpers
 * that each write one complete object; fighters and monsters share the same helper and so the same
 * keys. Every begin needs its matching end, since the nesting of the output follows the order of
 * these calls.
 */
#include "app/GameState.h"
#include "tools/sim/Dump.h"

namespace {

// Turns a bool into 0 or 1 before writing, so these flags appear as numbers in the dump.
void flag(JsonWriter& w, const char* k, bool v) { w.field(k, static_cast<int>(v)); }

void dumpCell(JsonWriter& w, const BoardCell& c) {
  w.beginObject();
  w.field("x", c.x);
  w.field("y", c.y);
  w.field("route", c.route);
  w.field("monsterCount", c.monsterCount);
  w.field("occupant", c.occupant);
  w.field("occupantType", c.occupantType);
  w.field("aura", c.aura);
  w.field("fenceLinks", c.fenceLinks);
  w.field("wallLinks", c.wallLinks);
  w.endObject();
}

// Unlike the other helpers it opens its object under a key, because it is a member of an actor;
// call it only while that actor's object is open.
void dumpAttack(JsonWriter& w, const AttackRecord& a) {
  w.beginObject("strike");
  w.field("power", a.power);
  w.field("side", a.side);
  w.field("kind", a.kind);
  w.field("effectFrame", a.effectFrame);
  w.field("age", a.age);
  flag(w, "striking", a.striking);
  flag(w, "live", a.live);
  flag(w, "visible", a.visible);
  w.field("x", a.x);
  w.field("y", a.y);
  w.field("w", a.w);
  w.field("h", a.h);
  w.field("heading", a.heading);
  w.endObject();
}

void dumpActor(JsonWriter& w, const Actor& a) {
  w.beginObject();
  w.field("slot", a.slot);
  w.field("side", a.side);
  w.field("kind", a.kind);
  w.field("state", a.state);
  w.field("facing", a.facing);
  w.field("stateTimer", a.stateTimer);
  w.field("level", a.level);
  w.field("worth", a.worth);
  w.field("frame", a.frame);
  w.field("col", a.col);
  w.field("row", a.row);
  w.field("auxA", a.auxA);
  w.field("auxB", a.auxB);
  w.field("hitFlash", a.hitFlash);
  w.field("attack", a.attack);
  flag(w, "active", a.active);
  flag(w, "removedNotice", a.removedNotice);
  flag(w, "holdsCell", a.holdsCell);
  w.field("x", a.x);
  w.field("y", a.y);
  w.field("pace", a.pace);
  w.field("angle", a.angle);
  w.field("range", a.range);
  w.field("hp", a.hp);
  w.field("maxHp", a.maxHp);
  w.array("strikeBox", a.strikeBox);
  w.array("hitBox", a.hitBox);
  // Written for every actor, even when the strike is not live, so the set of keys is the same for
  // each entry.
  dumpAttack(w, a.strike);
  w.endObject();
}

void dumpObstacle(JsonWriter& w, const Obstacle& o) {
  w.beginObject();
  w.field("slot", o.slot);
  w.field("side", o.side);
  w.field("kind", o.kind);
  w.field("hp", o.hp);
  w.field("maxHp", o.maxHp);
  w.field("level", o.level);
  w.field("upgradeCost", o.upgradeCost);
  w.field("price", o.price);
  w.field("col", o.col);
  w.field("row", o.row);
  w.field("shakeTimer", o.shakeTimer);
  w.field("tile", o.tile);
  w.field("ruinTimer", o.ruinTimer);
  flag(w, "active", o.active);
  flag(w, "removedNotice", o.removedNotice);
  w.field("x", o.x);
  w.field("y", o.y);
  w.array("box", o.box);
  w.endObject();
}

}  // namespace

void dumpBattle(JsonWriter& w, const GameState& game) {
  w.beginArray("cells");
  // The outer index comes first: entry [2][5] of the dump is game.cells[2][5], the sixth cell of
  // the third column.
  for (const auto& column : game.cells) {
    w.beginArray();
    for (const BoardCell& c : column) dumpCell(w, c);
    w.endArray();
  }
  w.endArray();
  w.beginArray("fighters");
  // Nothing is filtered on active, here or in the arrays below, so an entry's position in the dump
  // equals its index in the container.
  for (const Actor& a : game.fighters) dumpActor(w, a);
  w.endArray();
  w.beginArray("monsters");
  for (const Actor& a : game.monsters) dumpActor(w, a);
  w.endArray();
  w.beginArray("obstacles");
  for (const Obstacle& o : game.obstacles) dumpObstacle(w, o);
  w.endArray();
  w.beginArray("hitEffects");
  // These entries carry no slot field, so their position in the array is what identifies them
  // between two dumps.
  for (const HitEffect& h : game.hitEffects) {
    w.beginObject();
    w.field("x", h.x);
    w.field("y", h.y);
    w.field("frame", h.frame);
    w.field("age", h.age);
    flag(w, "active", h.active);
    w.endObject();
  }
  w.endArray();
}
