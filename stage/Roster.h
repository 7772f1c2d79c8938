#pragma once
// The party: one slot per fighter slot, plus the battle menu's scratch slot at the end.
#include "app/GameState.h"

using RosterSlot = GameState::RosterSlot;

constexpr int kRosterSlots = 37;   // 36 fighter slots and the battle menu's scratch
constexpr int kRosterScratch = 36;
