#pragma once
// The kinds of fighters, monsters and buildings: their numbers, and one table for each family of kinds holding what
// the rules know of a kind outside an actor (its statistics, its pictures, how it falls, what it costs). The rules
// ask the tables (fighterKind, monsterKind, buildingKind), never the order of the numbers: a new kind is a new row.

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

// Rows of the frame table. Every kind draws its frames from the row of its number; these rows hold pictures of no
// kind of their own.
constexpr int kEffectsRow = 35;     // the attack effects
constexpr int kBlackGolemRow = 36;  // the bosses' black pictures
constexpr int kBlackWispRow = 37;   // the black pictures of a YellowWisp boss
constexpr int kFrameRows = 38;      // rows, and the bound of every kind number
constexpr int kFrameCount = 129;    // frames of a row
constexpr int kBlankFrame = 128;    // the blank picture, for blinking

constexpr int bossLevel = 2500;  // monsters created at this level or above are stage bosses

// --- Fighters ---

// The pictures of a fallen fighter: `fall` while it falls (t 0..29), `lying` (30..39), then `fading`, blinking out.
struct FighterFall {
  int fall, lying, fading;
};

struct FighterKind {
  int kind;
  double range;  // attack radius in pixels
  int worth;     // level-up price per level
  double hpPerLevel;
  int attackPerLevel;
  // Extra recovery frames of an attack at level L: paceBase + pacePerLevel × L + paceOverLevel / L.
  double paceBase, pacePerLevel, paceOverLevel;
  double strikeBox[4];
  bool hitPointsOnly;   // it does not strike: a level-up raises only its hit points
  int rosterFrame;      // its picture in the battle menu's roster while it recovers
  FighterFall fall;     // (the ShieldBearer's fall and Teto's whole death have steps of their own)
  bool reachesFliers;   // it takes birds for targets
  bool hitsFliers;      // its blows land on birds
  int recruitPrice;     // gold to recruit it; 0 for a companion
  int homeSlot;         // the companion's fighter slot (and roster place), -1 for a recruit
};

inline constexpr FighterKind kFighterKinds[] = {
    // kind range worth hp/L atk/L pace: base, per L, over L; strikeBox; hp only, roster, fall; fliers; price, slot
    {Swordsman, 60, 270, 400, 82, 180, -1, 0, {-18, 29, 36, 15}, false, 3, {3, 6, 7}, false, false, 150, -1},
    {ShieldBearer, 0, 240, 600, 0, 0, 0, 0, {-22, 4, 44, 20}, true, 7, {8, 3, 4}, false, false, 100, -1},
    {Archer, 110, 380, 50, 37, 30, -0.03, 0, {0, 0, 16, 16}, false, 3, {3, 6, 7}, true, true, 200, -1},
    {Mage, 135, 420, 20, 77, 205, -1.5, 0, {0, 0, 48, 48}, false, 19, {19, 20, 21}, true, true, 350, -1},
    {Thief, 50, 470, 35, 35, 120, -0.9, 0, {-32, -32, 64, 64}, false, 3, {3, 24, 25}, false, false, 300, -1},
    {Clown, 48, 150, 100, 0, 0, 0, 0, {-35, -35, 70, 70}, true, 3, {3, 4, 5}, true, true, 200, -1},
    {Beastman, 72, 600, 800, 155, 100, 0, 1500, {-15, 12, 30, 45}, false, 3, {3, 5, 6}, false, false, 500, -1},
    {Kyouka, 123, 320, 112, 26, 60, -0.6, 0, {0, 0, 8, 8}, false, 3, {3, 4, 5}, true, true, 0, 0},
    {Sikenhani, 0, 260, 500, 0, 0, 0, 0, {0, 0, 0, 0}, true, 4, {4, 5, 6}, false, true, 0, 1},
    {Teto, 0, 700, 100, 0, 0, 0, 0, {0, 0, 0, 0}, true, 4, {4, 4, 4}, false, false, 0, 2},
};

// --- Monsters ---

enum class MonsterFamily { Slime, Golem, Bird, Wisp, Rogue };

// The pictures of a fallen monster: `fall` for 30 frames, then its frames from 12 on, `frames` of them shown
// `step` frames each, over and over, until it leaves the board at `end`. With no frames it lies (13) for 10 frames
// and then blinks out (14), as a fighter does.
struct MonsterFall {
  int fall, step, frames, end;
};

// What a monster created at level 50 or above gains: its hit points and attack multiplied, its speed raised.
struct LevelBonus {
  double hpFactor, attackFactor, paceGain;
};

struct MonsterKind {
  int kind;
  MonsterFamily family;
  double hpPerLevel, hpBase;
  double attackPerLevel;  // attack = trunc(attackPerLevel × L) + attackBase
  int attackBase;
  int worth;        // gold per level
  double pace;      // pixels per frame, plus r / 100 for a fresh r of RandomUpTo(speedRoll)
  int speedRoll;
  bool steadyPace;  // the roll is made but its speed is its pace alone
  double strikeBox[4];
  double hitBox[4];
  LevelBonus bonus;
  MonsterFall fall;
  int waveTag;       // its label among the next-wave tags (tugi_teki.png)
  bool flies;        // only fighters that reach fliers take it for a target
  bool blowGoesOn;   // its blow stays live over everything under it instead of ending on the first hit
  int bossRow;       // frame-table row of its pictures as a stage boss
};

constexpr LevelBonus kSlimeBonus{1.5, 1, 0.2};
constexpr LevelBonus kGolemBonus{1.2, 1.2, 0.1};
constexpr LevelBonus kNoBonus{1, 1, 0};
constexpr MonsterFall kSlimeFall{12, 4, 11, 74};
constexpr MonsterFall kGolemFall{12, 4, 8, 62};
constexpr MonsterFall kBirdFall{12, 4, 10, 70};
constexpr MonsterFall kWispFall{5, 2, 8, 46};
constexpr MonsterFall kRogueFall{12, 0, 0, 70};

inline constexpr MonsterKind kMonsterKinds[] = {
    // kind, family, hp: per L, base; attack: per L, base; worth; pace, roll, steady; strikeBox; hitBox;
    // bonus, fall, tag, flies, blow goes on, boss pictures
    {BlueSlime, MonsterFamily::Slime, 60, 100, 0, 30000, 13, 0.70, 10, false, {-5, 16, 10, 16}, {-16, -16, 32, 32},
     kSlimeBonus, kSlimeFall, 0, false, false, kBlackGolemRow},
    {OrangeSlime, MonsterFamily::Slime, 40, 65, 0, 30000, 14, 1.20, 10, false, {-5, 16, 10, 16}, {-16, -16, 32, 32},
     kSlimeBonus, kSlimeFall, 1, false, false, kBlackGolemRow},
    {GreenSlime, MonsterFamily::Slime, 42, 80, 0, 30000, 15, 0.65, 10, false, {-5, 16, 10, 16}, {-16, -16, 32, 32},
     kSlimeBonus, kSlimeFall, 2, false, false, kBlackGolemRow},
    {YellowSlime, MonsterFamily::Slime, 53, 90, 0, 30000, 14, 0.68, 10, false, {-5, 16, 10, 16}, {-16, -16, 32, 32},
     kSlimeBonus, kSlimeFall, 3, false, false, kBlackGolemRow},
    {WhiteSlime, MonsterFamily::Slime, 80, 120, 0, 20000, 70, 1.30, 10, false, {-5, 16, 10, 16}, {-16, -16, 32, 32},
     kSlimeBonus, kSlimeFall, 4, false, false, kBlackGolemRow},
    {YellowGolem, MonsterFamily::Golem, 60, 150, 8, 30, 15, 0.60, 10, false, {-8, 0, 16, 30}, {-16, -16, 32, 32},
     kGolemBonus, kGolemFall, 5, false, false, kBlackGolemRow},
    {RedGolem, MonsterFamily::Golem, 30, 100, 5, 20, 18, 0.45, 10, false, {-8, 0, 16, 30}, {-16, -16, 32, 32},
     kGolemBonus, kGolemFall, 6, false, false, kBlackGolemRow},
    {BlueGolem, MonsterFamily::Golem, 20, 80, 2, 10, 10, 0.70, 10, false, {-8, 0, 16, 30}, {-16, -16, 32, 32},
     kGolemBonus, kGolemFall, 7, false, false, kBlackGolemRow},
    // Two cells tall: its body covers its own cell, the cell above and parts of the cells to their right.
    {LargeGolem, MonsterFamily::Golem, 200, 350, 10, 35, 200, 0.30, 5, false, {-32, 0, 32, 60}, {-16, -46, 60, 60},
     kGolemBonus, kGolemFall, 8, false, false, kBlackGolemRow},
    {BlackBird, MonsterFamily::Bird, 6, 10, 2, 20, 8, 1.10, 10, false, {-8, 0, 16, 30}, {-16, -16, 32, 32},
     kNoBonus, kBirdFall, 9, true, false, kBlackGolemRow},
    {PurpleBird, MonsterFamily::Bird, 5, 7, 2, 10, 8, 1.00, 10, false, {-8, 0, 16, 30}, {-16, -16, 32, 32},
     kNoBonus, kBirdFall, 10, true, false, kBlackGolemRow},
    {RedBird, MonsterFamily::Bird, 13, 25, 2, 20, 11, 0.80, 10, false, {-8, 24, 16, 16}, {-16, -16, 32, 32},
     kNoBonus, kBirdFall, 11, true, false, kBlackGolemRow},
    {YellowWisp, MonsterFamily::Wisp, 80, 150, 1.5, 3, 20, 0.60, 10, false, {0, 0, 16, 16}, {-16, -16, 32, 32},
     kNoBonus, kWispFall, 12, false, false, kBlackWispRow},
    // The wisps' blasts and the rogue's knives go on over everything under them.
    {GreenWisp, MonsterFamily::Wisp, 75, 140, 2.3, 14, 23, 0.55, 10, false, {32, 32, 64, 64}, {-16, -16, 32, 32},
     kNoBonus, kWispFall, 13, false, true, kBlackGolemRow},
    {BlueWisp, MonsterFamily::Wisp, 135, 380, 3, 14, 95, 0.50, 10, false, {64, 64, 128, 128}, {-16, -16, 32, 32},
     kNoBonus, kWispFall, 14, false, true, kBlackGolemRow},
    {RogueKyouka, MonsterFamily::Rogue, 0, 50000, 0, 500, 0, 2.0, 10, true, {0, 0, 8, 8}, {-16, -16, 32, 32},
     kNoBonus, kRogueFall, 15, false, true, kBlackGolemRow},
};

// --- Buildings ---

struct BuildingKind {
  int kind;
  int gold, materials;  // its price
  int upgradeCost;      // gold of one upgrade per level
  int hpPerLevel;
  bool wall;            // joins the walls around it; the others join the fences
};

// In the order of the battle menu's purchase buttons.
inline constexpr BuildingKind kBuildingKinds[] = {
    {WoodenFence, 10, 1, 10, 30, false},
    {IronFence, 100, 2, 100, 150, false},
    {CastleWall, 550, 7, 1000, 1000, true},
};

constexpr int kFighterKindCount = sizeof kFighterKinds / sizeof kFighterKinds[0];
constexpr int kMonsterKindCount = sizeof kMonsterKinds / sizeof kMonsterKinds[0];
constexpr int kBuildingKindCount = sizeof kBuildingKinds / sizeof kBuildingKinds[0];

// The recruit buttons: the fighter kinds with a price.
constexpr int recruitKindCount() {
  int n = 0;
  for (const FighterKind& k : kFighterKinds) n += k.recruitPrice > 0;
  return n;
}
constexpr int kRecruitKinds = recruitKindCount();

// --- Looking a kind up ---

// For each kind number, its row in one of the tables, or -1.
struct KindRows {
  signed char row[kFrameRows];
};
template <class Row, int N>
constexpr KindRows kindRows(const Row (&rows)[N]) {
  KindRows index{};
  for (signed char& r : index.row) r = -1;
  for (int i = 0; i < N; ++i) index.row[rows[i].kind] = static_cast<signed char>(i);
  return index;
}
inline constexpr KindRows kFighterRows = kindRows(kFighterKinds);
inline constexpr KindRows kMonsterRows = kindRows(kMonsterKinds);
inline constexpr KindRows kBuildingRows = kindRows(kBuildingKinds);

// No number is two kinds, within a table or across them.
constexpr bool everyKindOnce() {
  int rows[kFrameRows] = {};
  for (const FighterKind& k : kFighterKinds) ++rows[k.kind];
  for (const MonsterKind& k : kMonsterKinds) ++rows[k.kind];
  for (const BuildingKind& k : kBuildingKinds) ++rows[k.kind];
  for (int n : rows)
    if (n > 1) return false;
  return rows[kEffectsRow] == 0 && rows[kBlackGolemRow] == 0 && rows[kBlackWispRow] == 0;
}
static_assert(everyKindOnce());

// The row of the kind in the table of that index, or -1. (Compile-time checks ask this rather than compare the
// pointers below with null, which the sanitizers' builds cannot do at compile time.)
constexpr int rowOf(const KindRows& index, int kind) { return kind < 0 || kind >= kFrameRows ? -1 : index.row[kind]; }

template <class Row, int N>
constexpr const Row* kindRow(const Row (&rows)[N], const KindRows& index, int kind) {
  const int r = rowOf(index, kind);
  return r < 0 ? nullptr : &rows[r];
}

// The kind's entry in its family's table; nullptr for a number of another family or of none.
constexpr const FighterKind* fighterKind(int kind) { return kindRow(kFighterKinds, kFighterRows, kind); }
constexpr const MonsterKind* monsterKind(int kind) { return kindRow(kMonsterKinds, kMonsterRows, kind); }
constexpr const BuildingKind* buildingKind(int kind) { return kindRow(kBuildingKinds, kBuildingRows, kind); }

constexpr bool isMonsterKind(int kind) { return rowOf(kMonsterRows, kind) >= 0; }

constexpr bool inFamily(int kind, MonsterFamily family) {
  const int r = rowOf(kMonsterRows, kind);
  return r >= 0 && kMonsterKinds[r].family == family;
}
constexpr bool isSlime(int kind) { return inFamily(kind, MonsterFamily::Slime); }
constexpr bool isGolem(int kind) { return inFamily(kind, MonsterFamily::Golem); }
constexpr bool isBird(int kind) { return inFamily(kind, MonsterFamily::Bird); }
constexpr bool isWisp(int kind) { return inFamily(kind, MonsterFamily::Wisp); }

// The building joins the walls, or the fences.
constexpr bool joinsWalls(int kind) {
  const int r = rowOf(kBuildingRows, kind);
  return r >= 0 && kBuildingKinds[r].wall;
}
constexpr bool joinsFences(int kind) {
  const int r = rowOf(kBuildingRows, kind);
  return r >= 0 && !kBuildingKinds[r].wall;
}

// What a building costs (0 for any other kind).
constexpr int buildingGoldPrice(int kind) {
  const int r = rowOf(kBuildingRows, kind);
  return r < 0 ? 0 : kBuildingKinds[r].gold;
}
constexpr int buildingMaterialsPrice(int kind) {
  const int r = rowOf(kBuildingRows, kind);
  return r < 0 ? 0 : kBuildingKinds[r].materials;
}
// Gold to recruit a fighter kind; 0 for the companions and any other kind.
constexpr int recruitPrice(int kind) {
  const int r = rowOf(kFighterRows, kind);
  return r < 0 ? 0 : kFighterKinds[r].recruitPrice;
}
// Picture of a fighter kind in the roster view while it recovers.
constexpr int rosterFrame(int kind) {
  const int r = rowOf(kFighterRows, kind);
  return r < 0 ? 3 : kFighterKinds[r].rosterFrame;
}
