#pragma once
// Monster attack timelines, the per-frame rules of their attack records, and the abilities of their
// own: the yellow wisp's return fire and the green and blue wisps' death blast.
struct Actor;
struct AttackRecord;

// The rule of a live monster attack record (kinds 12..27), before its age is counted up.
void monsterRecordRule(AttackRecord& record);
// A yellow wisp hit and still standing shoots back at the fighter; the caller checks that no shot
// of it is flying.
void yellowWispReturnFire(Actor& wisp, const Actor& fighter);
