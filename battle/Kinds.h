#pragma once
// The kinds of fighters, monsters and buildings: their numbers, their families and what the statistics tables
// (battle/Kinds.cpp) say of them outside an actor.

// Kind numbers shared by every area: fighters 0..9, monsters 12..27, obstacles 28..30.
enum Kind : int {
  Swordsman = 0,
  ShieldBearer = 1,
  Archer = 2,
  Mage = 3,
  Thief = 4,
  Clown = 5,
  Beastman = 6,
  Kyouka = 7,
  Sikenhani = 8,
  Teto = 9,
  BlueSlime = 12,
  OrangeSlime = 13,
  GreenSlime = 14,
  YellowSlime = 15,
  WhiteSlime = 16,
  YellowGolem = 17,
  RedGolem = 18,
  BlueGolem = 19,
  LargeGolem = 20,
  BlackBird = 21,
  PurpleBird = 22,
  RedBird = 23,
  YellowWisp = 24,
  GreenWisp = 25,
  BlueWisp = 26,
  RogueKyouka = 27,
  WoodenFence = 28,
  IronFence = 29,
  CastleWall = 30,
};

constexpr int bossLevel = 2500;  // monsters created at this level or above are stage bosses

// Families of monster kinds.
constexpr bool isSlime(int kind) { return kind >= BlueSlime && kind <= WhiteSlime; }
constexpr bool isGolem(int kind) { return kind >= YellowGolem && kind <= LargeGolem; }
constexpr bool isBird(int kind) { return kind >= BlackBird && kind <= RedBird; }
constexpr bool isWisp(int kind) { return kind >= YellowWisp && kind <= BlueWisp; }

// What a building kind (28..30) costs and holds.
struct BuildingKind {
  int gold, materials;  // its price
  int upgradeCost;      // gold of one upgrade per level
  int hpPerLevel;
};
// The building kind's entry; nullptr for any other kind.
const BuildingKind* buildingKind(int kind);
// What a building costs (0 for any other kind).
int buildingGoldPrice(int kind);
int buildingMaterialsPrice(int kind);

// Picture of a fighter kind in the roster view.
int rosterFrame(int kind);
