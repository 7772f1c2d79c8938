#pragma once
// Targeting, aiming and the two strike resolutions: fighters against monsters, monsters against
// fighters and obstacles; and what a kill pays.
struct GameState;
struct Actor;
struct AttackRecord;

// Monsters at this x or further right can be neither targeted nor hit.
constexpr double kUntouchableX = 624.0;
// Aim point that means "nothing to aim at".
constexpr double kNoAim = 1000.0;

// Strict overlap of an attack box with a body box, both (x, y, w, h).
bool boxesOverlap(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh);
bool attackHitsBody(const AttackRecord& attack, const Actor& body);

// Turns the fighter towards the monster (an exact diagonal below or above counts as vertical for
// s = -1 and horizontal for s = 1).
void faceToward(Actor& fighter, const Actor& monster);
// Direction in radians from one point to another, y downwards.
double headingToward(double fromX, double fromY, double toX, double toY);

// The monster lies within the fighter's range circle (a LargeGolem also by its upper cell).
bool inRange(const Actor& fighter, const Actor& monster);
// Slot of the weakest monster the idle fighter can attack, -1 none.
int findTarget(const GameState& game, const Actor& fighter);
// Targeting of an idle fighter: picks a target and starts the attack.
void targetMonsters(GameState& game, Actor& fighter);
// Writes the aim point of a Mage's spell or a Sikenhani's counter into strikeBox[0..1].
void aimStrike(GameState& game, Actor& fighter);

// The fighter's striking attack against every monster under it.
void fighterStrike(GameState& game, Actor& fighter);
// The monster's striking attack against the fighters, then the obstacles under it.
void monsterStrike(GameState& game, Actor& monster);

// Gold a killed monster pays when its notice is taken.
int killReward(const GameState& game, const Actor& monster);
