#pragma once
// The places where an actor's own rules hand over to the attack rules: each is called from the
// actor's tick or its attack record's step.
struct Actor;
struct AttackRecord;

// A fighter's attack timeline, one step per tick in state 1, ending with its record's step.
void fighterAttackTimeline(Actor& fighter);
// A monster's attack timeline, one step per tick in state 1, ending with its record's step.
void monsterAttackTimeline(Actor& monster);
// The per-frame rule of a live attack record, by owner side and kind; the record counts its age after it.
void attackRecordRule(AttackRecord& record);
// Every dying frame of a wisp (kinds 24..26): the green and blue wisps' blast starts on the first
// one, and the record is stepped on each.
void wispDyingStep(Actor& wisp);
