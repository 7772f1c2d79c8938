// Statistics of the fighter, monster and building kinds by level.
#include "battle/Kinds.h"

#include <cmath>

#include "battle/Records.h"
#include "platform/Platform.h"

namespace {

void setBox(double (&box)[4], double a, double b, double c, double d) {
  box[0] = a;
  box[1] = b;
  box[2] = c;
  box[3] = d;
}

// The meaning of strikeBox depends on the timeline that reads it. Swordsman and Beastman turn it
// with the facing, Thief and Clown use it as a plain offset and size, and Archer, Mage and Kyouka
// take only the size from the table.
struct FighterKind {
  double range;
  int worth;
  double hpPerLevel;
  int attackPerLevel;
  double strikeBox[4];
};

// Indexed directly by kind number, so the rows must keep the order of the Kind enum.
constexpr FighterKind kFighterKinds[10] = {
    {60, 270, 400, 82, {-18, 29, 36, 15}},    // Swordsman
    {0, 240, 600, 0, {-22, 4, 44, 20}},       // ShieldBearer
    {110, 380, 50, 37, {0, 0, 16, 16}},       // Archer
    {135, 420, 20, 77, {0, 0, 48, 48}},       // Mage
    {50, 470, 35, 35, {-32, -32, 64, 64}},    // Thief
    {48, 150, 100, 0, {-35, -35, 70, 70}},    // Clown
    {72, 600, 800, 155, {-15, 12, 30, 45}},   // Beastman
    {123, 320, 112, 26, {0, 0, 8, 8}},        // Kyouka
    {0, 260, 500, 0, {0, 0, 0, 0}},           // Sikenhani
    {0, 700, 100, 0, {0, 0, 0, 0}},           // Teto
};

// Extra recovery frames of an attack; stays fractional where the formula is.
double fighterPace(int kind, int level) {
  // Working in double keeps the Beastman's division from truncating: level 7 gives about 314.29.
  // The level must not be 0 there.
  double l = level;
  switch (kind) {
    case Swordsman: return 180 - l;
    case Archer: return 30 - 0.03 * l;
    case Mage: return 205 - 1.5 * l;
    case Thief: return 120 - 0.9 * l;
    case Beastman: return 1500 / l + 100;
    case Kyouka: return 60 - 0.6 * l;
    default: return 0;
  }
}

// Kinds that do not strike gain only hit points by level.
enum class LevelStats { All, HitPointsOnly };

// HitPointsOnly leaves attack and pace as they are; All would write 0 to both for the kinds that
// use it. A level 3 Swordsman gets 1200 hit points, attack 246 and pace 177.
void setFighterLevelStats(Actor& a, LevelStats stats) {
  if (a.kind < 0 || a.kind > 9) return;
  const FighterKind& k = kFighterKinds[a.kind];
  a.maxHp = k.hpPerLevel * a.level;
  if (stats == LevelStats::All) {
    a.attack = k.attackPerLevel * a.level;
    a.pace = fighterPace(a.kind, a.level);
  }
  // Hit points are refilled here, so gaining a level also heals the fighter completely.
  a.hp = a.maxHp;
}

struct MonsterKind {
  double hpPerLevel, hpBase;
  int attackPerLevel, attackBase;  // attack = per level * L + base, except the wisps' fractional ones
  int worth;
  double pace;
  double strikeBox[4];
};

// Indexed by kind - BlueSlime, so the rows must follow the enum from 12 to 27 without a gap.
constexpr MonsterKind kMonsterKinds[16] = {
    {60, 100, 0, 30000, 13, 0.70, {-5, 16, 10, 16}},     // BlueSlime
    {40, 65, 0, 30000, 14, 1.20, {-5, 16, 10, 16}},      // OrangeSlime
    {42, 80, 0, 30000, 15, 0.65, {-5, 16, 10, 16}},      // GreenSlime
    {53, 90, 0, 30000, 14, 0.68, {-5, 16, 10, 16}},      // YellowSlime
    {80, 120, 0, 20000, 70, 1.30, {-5, 16, 10, 16}},     // WhiteSlime
    {60, 150, 8, 30, 15, 0.60, {-8, 0, 16, 30}},         // YellowGolem
    {30, 100, 5, 20, 18, 0.45, {-8, 0, 16, 30}},         // RedGolem
    {20, 80, 2, 10, 10, 0.70, {-8, 0, 16, 30}},          // BlueGolem
    {200, 350, 10, 35, 200, 0.30, {-32, 0, 32, 60}},     // LargeGolem
    {6, 10, 2, 20, 8, 1.10, {-8, 0, 16, 30}},            // BlackBird
    {5, 7, 2, 10, 8, 1.00, {-8, 0, 16, 30}},             // PurpleBird
    {13, 25, 2, 20, 11, 0.80, {-8, 24, 16, 16}},         // RedBird
    {80, 150, 0, 3, 20, 0.60, {0, 0, 16, 16}},           // YellowWisp: trunc(1.5 L) + 3
    {75, 140, 0, 14, 23, 0.55, {32, 32, 64, 64}},        // GreenWisp: trunc(2.3 L) + 14
    {135, 380, 3, 14, 95, 0.50, {64, 64, 128, 128}},     // BlueWisp
    {0, 50000, 0, 500, 0, 2.0, {0, 0, 8, 8}},            // RogueKyouka
};

// Kinds 28..30.
constexpr BuildingKind kBuildingKinds[3] = {
    {10, 1, 10, 30},      // WoodenFence
    {100, 2, 100, 150},   // IronFence
    {550, 7, 1000, 1000}, // CastleWall
};

}  // namespace

// Level, kind and side are set even for a kind outside 0..9, which then keeps its old statistics.
// Level and kind must be set before the level statistics are worked out, since those read them
// from the actor.
void Actor::assignFighterKind(int k) {
  level = 1;
  kind = k;
  side = 1;
  if (k < 0 || k > 9) return;
  const FighterKind& f = kFighterKinds[k];
  range = f.range;
  worth = f.worth;
  setBox(strikeBox, f.strikeBox[0], f.strikeBox[1], f.strikeBox[2], f.strikeBox[3]);
  setBox(hitBox, -16, -16, 32, 32);
  setFighterLevelStats(*this, LevelStats::All);
}

// There is no upper limit on the level here. Range, worth and both boxes stay untouched, so an aim
// point held in strikeBox survives.
void Actor::levelUp() {
  ++level;
  const bool hpOnly = kind == ShieldBearer || kind == Clown || kind == Sikenhani || kind == Teto;
  setFighterLevelStats(*this, hpOnly ? LevelStats::HitPointsOnly : LevelStats::All);
}

// Reads kind and level from the actor, so both must be set first; a kind outside 12..27 changes
// nothing. A level 51 YellowGolem starts from 3210 hit points and attack 438, and the bonus at
// level 50 and above raises them to 3852 and 525, the fraction of 525.6 being dropped.
void Actor::setMonsterStats() {
  if (kind < BlueSlime || kind > RogueKyouka) return;
  const MonsterKind& m = kMonsterKinds[kind - BlueSlime];
  // Levels reach tens of thousands: products are formed in double.
  double l = level;
  // Drawn for every monster kind, RogueKyouka included, although its pace ignores the result.
  // Skipping the draw there would shift the random numbers that follow.
  int r = RandomUpTo(kind == LargeGolem ? 5 : 10);
  maxHp = m.hpPerLevel * l + m.hpBase;
  if (kind == YellowWisp)
    attack = static_cast<int>(std::trunc(1.5 * l)) + 3;
  else if (kind == GreenWisp)
    attack = static_cast<int>(std::trunc(2.3 * l)) + 14;
  else
    attack = static_cast<int>(m.attackPerLevel * l + m.attackBase);
  worth = m.worth;
  pace = kind == RogueKyouka ? m.pace : m.pace + r / 100.0;
  range = 0;
  setBox(strikeBox, m.strikeBox[0], m.strikeBox[1], m.strikeBox[2], m.strikeBox[3]);
  if (kind == LargeGolem)
    setBox(hitBox, -16, -46, 60, 60);
  else
    setBox(hitBox, -16, -16, 32, 32);
  hp = maxHp;
  if (level >= 50) {
    // The range check at the top makes this mean slimes only, and the next test golems only.
    // Birds, wisps and RogueKyouka get no bonus, and slimes gain no attack from it.
    if (kind <= WhiteSlime) {
      maxHp *= 1.5;
      pace += 0.2;
    } else if (kind <= LargeGolem) {
      maxHp *= 1.2;
      attack = static_cast<int>(std::trunc(attack * 1.2));
      pace += 0.1;
    }
  }
  // Set after the bonus so that the monster starts with the raised maximum.
  hp = maxHp;
}

int rosterFrame(int kind) {
  switch (kind) {
    case ShieldBearer: return 7;
    case Mage: return 19;
    case Sikenhani:
    case Teto: return 4;
    default: return 3;
  }
}

// The pointer leads into the constant table, so callers neither free nor change it. IronFence, 29,
// selects entry 1.
const BuildingKind* buildingKind(int kind) {
  return kind >= WoodenFence && kind <= CastleWall ? &kBuildingKinds[kind - WoodenFence] : nullptr;
}

// A result of 0 means the kind is no building, as each table entry has a price above 0.
int buildingGoldPrice(int kind) {
  const BuildingKind* b = buildingKind(kind);
  return b ? b->gold : 0;
}

int buildingMaterialsPrice(int kind) {
  const BuildingKind* b = buildingKind(kind);
  return b ? b->materials : 0;
}
