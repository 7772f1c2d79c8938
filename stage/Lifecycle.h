#pragma once
// Around the battle: new game, stage reset, stage clear, banners, game over and retry.
struct GameState;

// What clearBonus holds, by place: the bonus of the last stage clear, as the save window's panel shows it.
enum ClearBonus : int { kBonusLife, kBonusGold, kBonusMaterials };

void newGameReset(GameState& game);
void resetStage(GameState& game);
// The last wave is beaten: bonuses, companions, snapshot, and on to the clear banner.
void stageClear(GameState& game);
void retryStage(GameState& game);
// Forgets every removal still waiting for the battle tick; for resets that replace the board.
void dropRemovalNotices(GameState& game);
// Kyouka leaves the party after stage 6 (also when a save of that moment is loaded).
void companionDeparts(GameState& game);
void bannerFrame(GameState& game, int picture, int isClear);
void gameOverFrame(GameState& game);

// Base gold and materials of a new game or a retry: 25000/75, 15000/45, 5000/15 by difficulty.
int baseGold(int difficulty);
int baseMaterials(int difficulty);
