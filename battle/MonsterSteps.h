#pragma once
// How monsters walk: the per-frame walking and the step rule each kind applies at its decision points, along the
// distance field (battle/Routing.h) or by its own way.
struct GameState;
struct Actor;

// One walking frame of a monster (its tick in state 0).
void walk(Actor& monster);
// True when the monster stands where it chooses its next step.
bool atDecisionPoint(const Actor& monster);
// The kind's step rule.
void decideStep(GameState& game, Actor& monster);

void stepAlongRoute(GameState& game, Actor& monster);
void stepRogueKyouka(GameState& game, Actor& monster);
void stepAlongSnapshot(GameState& game, Actor& monster);
void stepStraight(GameState& game, Actor& monster);
void stepStraightLarge(GameState& game, Actor& monster);
void stepBlackBird(GameState& game, Actor& monster);
void stepPurpleBird(GameState& game, Actor& monster);
void stepRedBird(GameState& game, Actor& monster);
