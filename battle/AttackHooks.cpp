#include "battle/AttackHooks.h"

#include "battle/Records.h"

// Filled in by the attack rules.
void fighterAttackTimeline(Actor&) {}
void monsterAttackTimeline(Actor&) {}
void attackRecordRule(AttackRecord&) {}
void wispDyingStep(Actor&) {}
