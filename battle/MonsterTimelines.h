#pragma once
// The monsters' attack timelines, the per-frame rules of their attack records, and the abilities of their own: the
// yellow wisp's return fire and the green and blue wisps' death blast.
struct Actor;
struct AttackRecord;

// A monster's attack timeline, one step per tick in state 1, ending with its record's step.
void monsterAttackTimeline(Actor& monster);
// The rule of a live monster attack record (kinds 12..27), before its age is counted up.
void monsterRecordRule(AttackRecord& record);
// Every dying frame of a wisp (kinds 24..26): the green and blue wisps' blast starts on the first
// one, and the record is stepped on each.
void wispDyingStep(Actor& wisp);
// A yellow wisp hit and still standing shoots back at the fighter; the caller checks that no shot
// of it is flying.
void yellowWispReturnFire(Actor& wisp, const Actor& fighter);
