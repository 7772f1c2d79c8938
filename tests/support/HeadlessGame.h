#pragma once
// A whole game on the headless platform, for tests: the real start-up, the real frame loop, injected input.
#include <filesystem>
#include <string>

#include "app/GameState.h"
#include "app/Program.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "tests/support/Buttons.h"

struct HeadlessGame {
  Program program{};
  std::filesystem::path workdir;
  std::filesystem::path previousDir;
  bool running = false;

  // Starts a game in a fresh working folder whose date/ points at the generated assets (unless withAssets is
  // false); `configText` and `settingsText`, when given, are written as CONFIG.DAT and SETTINGS.DAT first.
  explicit HeadlessGame(bool withAssets = true, const char* configText = nullptr, unsigned seed = 1,
                        const char* settingsText = nullptr);
  ~HeadlessGame();

  GameState& game() { return *program.game; }
  // Runs n frames; false if the loop ended.
  bool frames(int n = 1);
  void move(int x, int y) { headless::SetMouse(x, y); }
  void move(layout::Place p) { move(p.x, p.y); }
  // Moves there, presses for one frame, releases and runs one more frame.
  void click(int x, int y, int bit = 0);
  void click(layout::Place p, int bit = 0) { click(p.x, p.y, bit); }
  std::string readFile(const char* name) const;
};
