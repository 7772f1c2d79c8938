#pragma once
// The battle's records: board cells, actors (fighters and monsters), their attacks, obstacles and
// hit animations. All of them live in fixed pools inside GameState and are addressed by slot.
#include "battle/Kinds.h"

// Values of BoardCell::route besides distances.
constexpr int kRouteNone = -1;      // not reached by the last route computation
constexpr int kRouteOccupied = -2;  // a fighter or an obstacle stands here
constexpr int kRouteTerrain = -3;   // never walkable, never buildable

// Directions, coded the same everywhere.
constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kLeft = 2;
constexpr int kRight = 3;

struct BoardCell {
  int x, y;          // pixel origin: 32 * column, 32 * row + 18
  int route;         // steps to the village gate, or one of the kRoute values
  int monsterCount;  // walking monsters that reserved this cell as their next one
  int occupant;      // slot of the fighter or obstacle on the cell, -1 none
  int occupantType;  // 1 fighter, 3 obstacle, -1 none
  int aura;          // level of the Teto whose aura covers the cell, 0 none
  int fenceLinks;    // neighbours holding a fence: 1 left + 10 right + 100 above + 1000 below
  int wallLinks;     // the same for castle walls

  // Everything but the pixel origin.
  void reset() {
    route = kRouteNone;
    monsterCount = 0;
    occupant = -1;
    occupantType = -1;
    aura = 0;
    fenceLinks = 0;
    wallLinks = 0;
  }
};

struct AttackRecord {
  int power;  // damage dealt
  int side;   // owner's side, 1 fighter or 2 monster
  int kind;   // owner's kind: selects the per-frame rule
  int effectFrame;
  int age;  // frames since it started
  bool striking;  // deals damage in this frame
  bool live;      // in progress
  bool visible;   // drawn
  double x, y, w, h;  // the box in screen pixels
  double heading;     // direction of flight in radians, y downwards

  void startFresh() { *this = AttackRecord{}; }  // every field as in a record no one has used
  void startAttack(double x, double y, double w, double h, int power, int kind, int side);
  void startMissile(double x, double y, double w, double h, int power, int kind, int side, double heading);
  void clearAttack();
  void clearStrike();  // stays live but deals no more damage
  void fly(double speed);  // moves the box that many pixels along its heading
  void stepAttack();       // the owner side's rule for this frame, then the age (battle/Actor.cpp)
};

struct Actor {
  int slot;
  int side;  // 1 fighter, 2 monster
  int kind;
  int state;  // fighter: 0 idle, 1 attacking, 2 dying, 3 deploying; monster: 0 moving, 1 attacking, 2 dying
  int facing;
  int stateTimer;  // frames since state was last set
  int level;
  int worth;  // fighter: level-up price per level; monster: gold per level
  int frame;  // index into the kind's row of the frame table; 128 blank
  int col, row;
  int auxA, auxB;  // fighter: per-kind memory; monster: reserved next cell while holdsCell
  int hitFlash;    // frames of hit shake left
  int attack;
  bool active;
  bool removedNotice;  // set by retire, taken once by the battle tick
  bool holdsCell;      // monster: (auxA, auxB) is reserved; cell (0, 0) is a cell like any other
  double x, y;
  double pace;   // fighter: extra recovery frames; monster: pixels per frame
  double angle;  // heading of the next missile (Archer, Kyouka)
  double range;  // fighter: attack radius; monster: the Clown's mark
  double hp, maxHp;
  double strikeBox[4];  // x offset, y offset, width, height of the attack area
  double hitBox[4];     // x offset, y offset, width, height of the body
  AttackRecord strike;  // the actor's one attack, owned for the pool's lifetime

  // Its life cycle, damage and tick (battle/Actor.cpp).
  // Every field as in a record no one has used. The pools' resets use it, and every placement starts from it:
  // a field added later is then never left over from the slot's last user.
  void startFresh() { *this = Actor{}; }
  // Starts fresh, except that a fighter (side 1) keeps what its roster slot owns between placements: kind,
  // level, the statistics that go with them and its hit points.
  void placeActor(int x, int y, int slot, int state, int side, int kind, int col, int row, int level);
  void setState(int s);
  bool takeDamage(int d);  // true when hp has run out
  void heal(double h);
  void withdraw();  // off the board without notice
  void retire();    // off the board with a notice for the battle tick
  bool takeRemovedNotice();
  int shakeOffset() const;
  void tick();

  // Kinds and levels (battle/Kinds.cpp).
  void assignFighterKind(int k);
  void levelUp();
  void setMonsterStats();  // from kind and level, including hp and the level bonus

  // Animations (battle/Animation.cpp).
  void idleAnimation();
  void deathAnimation();
};

struct Obstacle {
  int slot;
  int side;  // 3
  int kind;  // a building kind (battle/Kinds.h)
  int hp, maxHp;
  int level;
  int upgradeCost;  // price of one upgrade per level
  int price;        // gold paid for it
  int col, row;
  int shakeTimer;
  int tile;  // link tile 0..15
  int ruinTimer;
  bool active;
  bool removedNotice;
  double x, y;   // centre of its cell
  double box[4];  // body relative to (x, y)

  void startFresh() { *this = Obstacle{}; }  // every field as in a record no one has used; placing starts from it
  void placeObstacle(double x, double y, int slot, int side, int kind, int col, int row);
  void upgradeObstacle();
  bool damageObstacle(int d);  // true when its hit points ran out
  void ruinStep();             // every frame while hp < 1
  int shakeOffset();           // counts the shake down while drawn
};

struct HitEffect {
  int x, y;  // picture drawn with its top-left corner at (x, y - 16)
  int frame;
  int age;
  bool active;

  void startFresh() { *this = HitEffect{}; }  // every field as in a record no one has used; spawning starts from it
  void advance();     // once per drawn frame
};
