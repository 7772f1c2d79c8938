#pragma once
// The battle menu: the roster, recruiting, purchases, the title / restart / load buttons, and its two
// windows (dismissal dialog, description popup).
struct GameState;

void battleMenuFrame(GameState& game);
void dismissDialogFrame(GameState& game);
void infoPopupFrame(GameState& game);

// Everything paid for the recruit in the slot (recruiting and its level-ups); 80 % once a wave has started.
int dismissRefund(const GameState& game, int slot);

constexpr int kFirstRecruitSlot = 6;
// The recruit buttons, kRecruitKinds of them, and their kinds and prices are battle/Kinds.h's.
