#pragma once
// The fighters' attack timelines and the per-frame rules of their attack records.
struct Actor;
struct AttackRecord;

// The frames of an attack timeline at which a burst starts at the aim point: the Mage's spell, and the counter of
// a Sikenhani. The battle tick takes the aim (battle/Attack.h, aimStrike) two ticks before the burst.
constexpr int kMageBurstFrame = 45;
constexpr int kSikenhaniCounterFrame = 48;
// The state timer as the tick finds it after the actor's step in the tick that takes the aim for a burst at
// `burstFrame`: that step ran frame burstFrame - 2 and counted the timer up.
constexpr int aimFrame(int burstFrame) { return burstFrame - 1; }

// A fighter's attack timeline, one step per tick in state 1, ending with its record's step.
void fighterAttackTimeline(Actor& fighter);
// The rule of a live fighter attack record (kinds 0..9), before its age is counted up.
void fighterRecordRule(AttackRecord& record);
