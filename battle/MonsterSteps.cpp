// Per-frame walking of monsters and the step rule each kind applies at its decision points.
#include "battle/MonsterSteps.h"

#include <cmath>

#include "app/GameState.h"
#include "battle/Board.h"
#include "battle/Routing.h"
#include "platform/Platform.h"

namespace {

int floorMod(int a, int m) { return ((a % m) + m) % m; }

int routeAt(const GameState& game, int c, int r) { return game.cells[c][r].route; }

// In the gate column or left of it, or still right of the board: the monster only keeps heading left.
bool keepsHeadingLeft(const Actor& m) { return m.col > 18 || m.col <= 0; }

void attack(Actor& m) { m.setState(1); }

struct Reservation {
  bool held;
  int c, r;
};

Reservation letGo(GameState& game, Actor& m) {
  Reservation old{holdsReservation(m), m.auxA, m.auxB};
  releaseReservation(game, m);
  return old;
}

void takeBack(GameState& game, Actor& m, const Reservation& old) {
  if (old.held) reserveCell(game, m, old.c, old.r);
}

struct Choice {
  bool found;
  int c, r, facing;
};

// The neighbour one step closer by the given field; a later match wins, so down beats up beats
// right beats left.
template <class Route>
Choice downhill(const Actor& m, Route route) {
  int c = m.col, r = m.row;
  int want = route(c, r) - 1;
  Choice choice{false, 0, 0, 0};
  auto consider = [&](bool exists, int nc, int nr, int facing) {
    if (exists && route(nc, nr) == want) choice = {true, nc, nr, facing};
  };
  consider(c > 0, c - 1, r, kLeft);
  consider(c < kColumns - 1, c + 1, r, kRight);
  consider(r > 0, c, r - 1, kUp);
  consider(r < kRows - 1, c, r + 1, kDown);
  return choice;
}

// Steps 2..5 of the route rule, shared with the rogue.
void followRoute(GameState& game, Actor& m) {
  Reservation old = letGo(game, m);
  int c = m.col, r = m.row;
  if (!onBoard(c, r)) {
    takeBack(game, m, old);
    return;
  }
  if (routeAt(game, c, r) < 0) {
    // Stranded where the field does not reach: push left through whatever is there.
    m.facing = kLeft;
    int left = routeAt(game, c - 1, r);
    if (left == kRouteTerrain) {
      m.facing = r < 8 ? kDown : kUp;
      int nr = r < 8 ? r + 1 : r - 1;
      if (routeAt(game, c, nr) == kRouteOccupied) {
        attack(m);
        takeBack(game, m, old);
      } else {
        reserveCell(game, m, c, nr);
      }
    } else if (left == kRouteOccupied) {
      attack(m);
      takeBack(game, m, old);
    } else {
      reserveCell(game, m, c - 1, r);
    }
    return;
  }
  Choice choice = downhill(m, [&](int cc, int rr) { return routeAt(game, cc, rr); });
  if (!choice.found) {
    takeBack(game, m, old);
    return;
  }
  m.facing = choice.facing;
  reserveCell(game, m, choice.c, choice.r);
}

// Red, blue and large golems walk straight left and break what stands in the way; the large golem's body also
// meets what stands in the row above.
enum class Body { OneCell, TwoCells };

void walkStraightLeft(GameState& game, Actor& m, Body body) {
  if (keepsHeadingLeft(m)) {
    m.facing = kLeft;
    return;
  }
  Reservation old = letGo(game, m);
  m.facing = kLeft;
  int c = m.col, r = m.row;
  if (!onBoard(c - 1, r)) {
    takeBack(game, m, old);
    return;
  }
  bool blocked = routeAt(game, c - 1, r) == kRouteOccupied ||
                 (body == Body::TwoCells && r > 0 && routeAt(game, c - 1, r - 1) == kRouteOccupied);
  if (blocked) {
    attack(m);
    takeBack(game, m, old);
  } else {
    reserveCell(game, m, c - 1, r);
  }
}

}  // namespace

void walk(Actor& m) {
  int t = m.stateTimer;
  switch (m.facing) {
    case kUp: m.y -= m.pace; break;
    case kDown: m.y += m.pace; break;
    case kLeft: m.x -= m.pace; break;
    case kRight: m.x += m.pace; break;
    default: break;
  }
  m.frame = t / 8 % 4 + (m.facing == kUp ? 8 : m.facing == kDown ? 4 : 0);
  m.col = static_cast<int>(std::trunc(m.x / 32));
  m.row = static_cast<int>(std::trunc((m.y - 18) / 32));
  if (m.kind == GreenSlime) m.heal(m.level * m.maxHp / 120000);
  if (m.kind == WhiteSlime) m.heal(m.level * m.maxHp / 90000);
  if (m.kind == LargeGolem && m.row == 3) m.y += 32;  // its body spans its row and the row above
  if (m.kind == YellowWisp) m.strike.stepAttack();   // a returned shot flies on while it walks
  if (m.x < -48) m.retire();                          // reached the village
}

bool atDecisionPoint(const Actor& m) {
  if (m.facing == kUp || m.facing == kDown) return floorMod(static_cast<int>(std::trunc(m.y)) + 33, 32) < 2;
  return floorMod(static_cast<int>(std::trunc(m.x)) + 15, 32) < 2;
}

void decideStep(GameState& game, Actor& m) {
  switch (m.kind) {
    case YellowGolem: stepAlongSnapshot(game, m); break;
    case RedGolem:
    case BlueGolem: stepStraight(game, m); break;
    case LargeGolem: stepStraightLarge(game, m); break;
    case BlackBird: stepBlackBird(game, m); break;
    case PurpleBird: stepPurpleBird(game, m); break;
    case RedBird: stepRedBird(game, m); break;
    case RogueKyouka: stepRogueKyouka(game, m); break;
    default: stepAlongRoute(game, m); break;
  }
}

void stepAlongRoute(GameState& game, Actor& m) {
  if (keepsHeadingLeft(m)) {
    m.facing = kLeft;
    return;
  }
  followRoute(game, m);
}

void stepRogueKyouka(GameState& game, Actor& m) {
  if (keepsHeadingLeft(m)) {
    m.facing = kLeft;
    return;
  }
  // Now and then she stops to throw a knife, keeping the cell she was walking into.
  if (RandomUpTo(20) <= 2) {
    attack(m);
    return;
  }
  followRoute(game, m);
}

void stepAlongSnapshot(GameState& game, Actor& m) {
  if (keepsHeadingLeft(m)) {
    m.facing = kLeft;
    return;
  }
  Reservation old = letGo(game, m);
  if (!onBoard(m.col, m.row) || m.slot < 0 || m.slot >= kMonsterSlots) {
    takeBack(game, m, old);
    return;
  }
  const int* snapshot = game.routeSnapshots[m.slot];
  Choice choice = downhill(m, [&](int cc, int rr) { return snapshot[cc * kRows + rr]; });
  if (choice.found) {
    m.facing = choice.facing;
    reserveCell(game, m, choice.c, choice.r);
  } else {
    takeBack(game, m, old);
  }
  // It keeps the way it saw when it appeared and breaks through whatever was built on it since.
  if (holdsReservation(m) && routeAt(game, m.auxA, m.auxB) == kRouteOccupied) attack(m);
}

void stepStraight(GameState& game, Actor& m) { walkStraightLeft(game, m, Body::OneCell); }

void stepStraightLarge(GameState& game, Actor& m) { walkStraightLeft(game, m, Body::TwoCells); }

void stepBlackBird(GameState&, Actor& m) { m.facing = kLeft; }

void stepPurpleBird(GameState& game, Actor& m) {
  m.facing = kLeft;
  int draw = RandomUpTo(100);
  int c = m.col - 1, r = m.row;
  if (draw <= 9 && onBoard(c, r) && routeAt(game, c, r) == kRouteOccupied) attack(m);
}

void stepRedBird(GameState& game, Actor& m) {
  int a = RandomUpTo(100);
  int b = RandomUpTo(100);
  if (m.col > 17 || m.col <= 0) {
    m.facing = kLeft;
    return;
  }
  int c = m.col, r = m.row;
  int facing, lc, lr;
  if (a <= 60) {
    facing = kLeft, lc = c - 1, lr = r;
  } else if (a <= 73) {
    facing = kRight, lc = c + 1, lr = r;
  } else if (a <= 86 && r > 0) {
    facing = kUp, lc = c, lr = r - 1;
  } else if (r >= kRows - 1) {
    facing = kLeft, lc = c - 1, lr = r;  // never below the bottom row
  } else {
    facing = kDown, lc = c, lr = r + 1;
  }
  m.facing = facing;
  if (b <= 14 && onBoard(lc, lr) && routeAt(game, lc, lr) == kRouteOccupied) attack(m);
}
