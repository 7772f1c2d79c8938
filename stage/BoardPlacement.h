#pragma once
// Board clicks: selecting what stands on a cell, putting reserve fighters and bought buildings down, and taking
// them off again.
struct GameState;

// Gold to deploy a reserve fighter.
constexpr int kDeployPrice = 100;

// A left click on the board, from the side panel.
void boardClick(GameState& game);
// Takes the selected fighter or building off the board, with its refund.
void withdrawSelected(GameState& game);
