#pragma once
// The party: one slot per fighter slot, plus the battle menu's scratch slot at the end.
#include "app/GameState.h"

using RosterSlot = GameState::RosterSlot;

// Its size is the record's (kRosterSlots, kRosterScratch in app/GameState.h).
