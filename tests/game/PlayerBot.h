#pragma once
// A player bot for the campaign: it reads the screen's state the way a player reads the screen and answers only
// with the mouse and Space on the headless platform, or with the hands it is given (the pad's: PadPlayer.h). In
// battle it recruits, deploys along a fixed plan around the monsters' way, levels its weakest fighter with whatever
// gold it has, and calls the next wave as soon as the board is empty.
#include <vector>

#include "app/GameState.h"
#include "battle/Records.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "tests/game/RandomPlayer.h"

namespace whole {

struct PlanCell { int col, row; };

// Either side of rows 6 and 7 and along rows 2 and 11: the straight way left through rows 3..5 and 8..10 stays
// open, and every cell of it lies in reach of a fighter.
inline const std::vector<PlanCell>& defencePlan() {
  static const std::vector<PlanCell> plan = {
      {13, 6}, {13, 7}, {11, 6}, {11, 7}, {9, 6},  {9, 7},  {7, 6},   {7, 7},   {5, 6},  {5, 7},   {12, 2},
      {12, 11}, {10, 2}, {10, 11}, {8, 2}, {8, 11}, {6, 2}, {6, 11},  {3, 6},   {3, 7},  {14, 2},  {14, 11},
      {4, 2},  {4, 11}, {12, 6}, {12, 7}, {10, 6}, {10, 7}, {8, 6},   {8, 7},   {6, 6},  {6, 7},   {4, 6},
  };
  return plan;
}
// Castle walls in front of the middle line: the golems that walk straight left along rows 6 and 7 break on them
// instead of on the fighters.
inline const std::vector<PlanCell>& wallPlan() {
  static const std::vector<PlanCell> plan = {{15, 6}, {15, 7}, {14, 6}, {14, 7}};
  return plan;
}
constexpr int kWallGold = buildingGoldPrice(CastleWall), kWallMaterials = buildingMaterialsPrice(CastleWall);

// Kinds recruited in turn: archers and mages for reach, swordsmen for the close rows.
constexpr int kRecruitOrder[] = {2, 3, 0, 2, 3, 2, 0, 3, 2, 2, 3, 0};

struct PlayerBot {
  // Where the bot's answers go: by default the mouse and Space.
  struct Hands {
    virtual ~Hands() = default;
    virtual void point(int x, int y) { headless::SetMouse(x, y); }
    virtual void button(int bit, bool down) { headless::SetMouseButton(bit, down); }
    virtual void space(bool held) { headless::SetKey(KEY_SPACE, held); }
  };
  Hands mouse;
  Hands* hands = &mouse;
  PlayerBot() = default;
  PlayerBot(const PlayerBot&) = delete;  // its hands point into itself
  PlayerBot& operator=(const PlayerBot&) = delete;

  int heldBit = -1;    // a button held for this frame; let go in the next
  int upFrames = 0;    // frames with nothing held since the last press
  int saveSlot = 1;    // where the next save window saves
  bool savedHere = false;
  int lastSaveWindowStage = -1;
  bool optionsDone = false;
  int difficultyWanted = 0;
  int recruits = 0;     // fighters recruited so far in this game
  long actions = 0;     // presses made
  int walls = 0;        // wall placements tried
  int callEarlyBelow = 12;  // monsters on the board up to which the next wave is called early

  void press(Spot s, int bit = 0) {
    hands->point(s.x, s.y);
    hands->button(bit, true);
    heldBit = bit;
    ++actions;
  }

  // Sets the input for the coming frame; false when it only let a button go.
  bool decide(const GameState& g) {
    if (heldBit >= 0) {
      hands->button(heldBit, false);
      heldBit = -1;
      upFrames = 0;
      return false;
    }
    ++upFrames;
    const bool inStory = !g.titleActive && (g.storyActive || g.endingActive);
    hands->space(inStory);
    if (g.titleActive) {
      title(g);
    } else if (inStory) {
      hands->button(0, true);  // the crawls rise faster
      heldBit = 0;
    } else if (g.startBannerActive || g.clearBannerActive) {
      hands->point(700, 200);
    } else if (g.saveWindowActive) {
      saveWindow(g);
    } else if (g.gameOverActive) {
      // The retry is the caller's choice (see the test); the bot waits.
    } else {
      battle(g);
    }
    return true;
  }

  void title(const GameState& g) {
    if (!optionsDone) {
      if (!g.optionsOpen) return press(kOptionsButton);
      if (g.difficulty != difficultyWanted) return press(difficulty(difficultyWanted));
      optionsDone = true;
      return press(kOptionsClose);
    }
    if (g.optionsOpen) return press(kOptionsClose);
    press(kStoryButton);
  }

  void saveWindow(const GameState& g) {
    if (lastSaveWindowStage != g.stage) {
      lastSaveWindowStage = g.stage;
      savedHere = false;
    }
    if (!savedHere) {
      savedHere = true;
      press(buttons::saveSlot(saveSlot - 1));
      saveSlot = saveSlot % layout::kSaveSlots + 1;
      return;
    }
    press(kSaveNext);
  }

  static bool cellFree(const GameState& g, PlanCell p) {
    const BoardCell& c = g.cells[p.col][p.row];
    return c.route >= -1 && c.monsterCount == 0;
  }
  static int freePlanCell(const GameState& g) {
    const auto& plan = defencePlan();
    for (size_t i = 0; i < plan.size(); ++i) {
      if (cellFree(g, plan[i])) return static_cast<int>(i);
    }
    return -1;
  }
  static int freeWallCell(const GameState& g) {
    const auto& plan = wallPlan();
    for (size_t i = 0; i < plan.size(); ++i) {
      if (cellFree(g, plan[i])) return static_cast<int>(i);
    }
    return -1;
  }
  // Walls once the fighters stand, from gold beyond what deploying the reserve needs.
  static bool wantsWall(const GameState& g) {
    return g.waveIndex == 0 && readyReserve(g) < 0 && freeWallCell(g) >= 0 && g.materials >= kWallMaterials &&
           g.gold >= kWallGold + kDeploy;
  }
  static int readyReserve(const GameState& g) {
    for (int s = 0; s < kFighterSlots; ++s) {
      const auto& r = g.roster[s];
      if (r.owned && r.inReserve && r.ready) return s;
    }
    return -1;
  }
  static int freeRecruitSlot(const GameState& g) {
    for (int s = 6; s < kFighterSlots; ++s) {
      if (!g.roster[s].owned) return s;
    }
    return -1;
  }
  int nextRecruitKind() const { return kRecruitOrder[recruits % (sizeof kRecruitOrder / sizeof kRecruitOrder[0])]; }
  bool wantsRecruit(const GameState& g) const {
    return freeRecruitSlot(g) >= 0 && readyReserve(g) < 0 && freePlanCell(g) >= 0 &&
           g.gold >= recruitPrice(nextRecruitKind()) + kDeploy;
  }
  bool wantsDeploy(const GameState& g) const { return readyReserve(g) >= 0 && freePlanCell(g) >= 0 && g.gold >= kDeploy; }
  static constexpr int kDeploy = 100;

  // The placed fighter that is cheapest to raise, if the gold reaches.
  static int fighterToLevel(const GameState& g) {
    int best = -1;
    for (int s = 0; s < kFighterSlots; ++s) {
      const Actor& f = g.fighters[s];
      if (!f.active || f.state == 2 || f.level >= 99 || f.hp <= 0) continue;
      if (f.kind == Sikenhani || f.kind == Teto) continue;  // they do not strike
      if (best < 0 || f.worth * f.level < g.fighters[best].worth * g.fighters[best].level) best = s;
    }
    if (best >= 0 && g.fighters[best].worth * g.fighters[best].level > g.gold) return -1;
    return best;
  }

  void battle(const GameState& g) {
    if (g.battlePaused) return menu(g);
    if (g.placingBuilding) {
      int i = freeWallCell(g);
      if (i < 0 || g.gold < kWallGold) return press({700, 200}, 1);
      PlanCell p = wallPlan()[static_cast<size_t>(i)];
      ++walls;
      return press(cellCentre(p.col, p.row));
    }
    if (g.placingFighter) {
      int i = freePlanCell(g);
      if (i < 0 || g.gold < kDeploy) return press({700, 200}, 1);
      PlanCell p = defencePlan()[static_cast<size_t>(i)];
      return press(cellCentre(p.col, p.row));
    }
    if (g.selectedIndex >= 0) {
      const Actor& f = g.fighters[g.selectedIndex];
      if (g.selectedType == 1 && f.active && f.level < 99 && f.worth * f.level <= g.gold && f.kind != Sikenhani &&
          f.kind != Teto && fighterToLevel(g) == g.selectedIndex)
        return press(levelUp({g.popupX, g.popupY}));
      return press({700, 200}, 1);  // closes the panel
    }
    if (g.clickConsumed) return press({700, 200}, 1);  // the right click after a closed panel only clears it
    if (wantsDeploy(g) || wantsRecruit(g) || wantsWall(g)) return press({700, 200}, 1);  // the battle menu
    if (upFrames < 4) return;
    const auto& E = g.waveTable[g.stage][g.waveIndex];
    const auto& N = g.waveTable[g.stage][g.waveIndex + 1];
    int seconds = (1200 - g.modeFrameCounter % 1200) / 60;
    // The next wave comes as soon as the button allows while the board holds few monsters.
    if (E.count == 0 && seconds <= 18 && N.count >= 0 && g.liveMonsters <= callEarlyBelow) return press(kNextWaveButton);
    int s = fighterToLevel(g);
    if (s >= 0) {
      const Actor& f = g.fighters[s];
      return press({static_cast<int>(f.x), static_cast<int>(f.y)});
    }
    hands->point(700, 200);
  }

  void menu(const GameState& g) {
    if (g.dismissOpen || g.infoOpen || g.loadWindowOpen) return press({700, 20}, 1);
    int s = readyReserve(g);
    if (s >= 0 && freePlanCell(g) >= 0 && g.gold >= kDeploy) return press(rosterPlace(s));
    if (wantsRecruit(g)) {
      int kind = nextRecruitKind();
      ++recruits;
      return press(recruitButton(kind));
    }
    if (wantsWall(g)) return press(purchaseButton(2));
    press({300, 30});  // a left click outside every button closes the menu
  }
};

}  // namespace whole
