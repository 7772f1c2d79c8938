/*
 * Runs a whole game inside a temporary folder that is the process's current directory for the
 * object's lifetime. The constructor lays out the files before start-up, and input is then
 * injected between frames. Because the current directory is process-wide, overlapping games must
 * be destroyed in reverse order.
 */
#include "tests/support/HeadlessGame.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(bool withAssets, const char* configText, unsigned seed, const char* settingsText) {
  static int counter = 0;
  // The process id separates concurrent test processes and the counter separates games within one:
  // process 4321's second game gets kelmora-test-4321-2.
  workdir = fs::temp_directory_path() / ("kelmora-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(workdir);
  fs::create_directories(workdir);
  if (withAssets) fs::create_directory_symlink(KELMORA_DATA_DIR, workdir / "date");
  if (configText) std::ofstream(workdir / "CONFIG.DAT", std::ios::binary) << configText;
  if (settingsText) std::ofstream(workdir / "SETTINGS.DAT", std::ios::binary) << settingsText;
  previousDir = fs::current_path();
  fs::current_path(workdir);
  headless::Options options;
  options.seed = seed;
  headless::UseHeadless(options);
  headless::ReleaseAll();
  running = startProgram(program) == 0;
  // A story wait holds its frame until every button and key is up: let it see them released.
  if (running) program.game->storyPlayer.releasePoll = [](void*) { headless::ReleaseAll(); };
}

HeadlessGame::~HeadlessGame() {
  if (running) stopProgram(program);
  fs::current_path(previousDir);
  std::error_code ec;
  // Removes the date link itself, not the assets it points to; the error code keeps a failed
  // removal from throwing out of the destructor.
  fs::remove_all(workdir, ec);
}

bool HeadlessGame::frames(int n) {
  for (int i = 0; i < n; ++i) {
    if (!stepProgram(program)) return false;
  }
  return true;
}

void HeadlessGame::click(int x, int y, int bit) {
  headless::SetMouse(x, y);
  headless::SetMouseButton(bit, true);
  // Without a frame here the release would overwrite the press before the game loop ran.
  frames(1);
  headless::SetMouseButton(bit, false);
  frames(1);
}

std::string HeadlessGame::readFile(const char* name) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(workdir / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
