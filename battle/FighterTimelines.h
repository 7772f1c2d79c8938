#pragma once
// The fighters' attack timelines and the per-frame rules of their attack records.
struct Actor;
struct AttackRecord;

// A fighter's attack timeline, one step per tick in state 1, ending with its record's step.
void fighterAttackTimeline(Actor& fighter);
// The rule of a live fighter attack record (kinds 0..9), before its age is counted up.
void fighterRecordRule(AttackRecord& record);
