#pragma once
// The battle menu: the roster, recruiting, purchases, the title / restart / load buttons, and its two
// windows (dismissal dialog, description popup).
struct GameState;

void battleMenuFrame(GameState& game);
void dismissDialogFrame(GameState& game);
void infoPopupFrame(GameState& game);

// Gold to recruit a fighter of kind 0..6; 0 for the companions.
int recruitPrice(int kind);
// Everything paid for the recruit in the slot (recruiting and its level-ups); 80 % once a wave has started.
int dismissRefund(const GameState& game, int slot);

constexpr int kFirstRecruitSlot = 6;
constexpr int kRecruitKinds = 7;
