#pragma once
// A whole headless game in a fresh working folder, with a choice of data folder, for the whole-game tests and the
// soak driver. Input goes only through the headless platform, as a player's would.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "app/GameState.h"
#include "app/Program.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

namespace whole {

namespace fs = std::filesystem;

enum class Data {
  Generated,   // date/ is the generated data
  Empty,       // date/ is an empty folder
  Truncated,   // date/ has every generated file, each of zero bytes
};

// A copy of the generated tree with empty files, made once per process and removed at its exit.
inline fs::path truncatedTree() {
  struct Tree {
    fs::path root;
    Tree() : root(fs::temp_directory_path() / ("kelmora-truncated-" + std::to_string(getpid()))) {
      fs::remove_all(root);
      fs::create_directories(root);
      for (const auto& entry : fs::recursive_directory_iterator(KELMORA_DATA_DIR)) {
        fs::path target = root / fs::relative(entry.path(), KELMORA_DATA_DIR);
        if (entry.is_directory()) fs::create_directories(target);
        else std::ofstream(target, std::ios::binary);
      }
    }
    ~Tree() {
      std::error_code ec;
      fs::remove_all(root, ec);
    }
  };
  static Tree tree;
  return tree.root;
}

struct GameRun {
  Program program{};
  fs::path workdir;
  fs::path previousDir;
  bool running = false;
  long frames = 0;

  explicit GameRun(Data data = Data::Generated, const char* configText = nullptr, unsigned seed = 1) {
    static int counter = 0;
    workdir = fs::temp_directory_path() /
              ("kelmora-whole-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(workdir);
    fs::create_directories(workdir);
    switch (data) {
      case Data::Generated: fs::create_directory_symlink(KELMORA_DATA_DIR, workdir / "date"); break;
      case Data::Empty: fs::create_directory(workdir / "date"); break;
      case Data::Truncated: fs::create_directory_symlink(truncatedTree(), workdir / "date"); break;
    }
    if (configText) std::ofstream(workdir / "CONFIG.DAT", std::ios::binary) << configText;
    previousDir = fs::current_path();
    fs::current_path(workdir);
    headless::Options options;
    options.seed = seed;
    headless::UseHeadless(options);
    headless::ReleaseAll();
    running = startProgram(program) == 0;
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  ~GameRun() {
    if (running) stopProgram(program);
    headless::ReleaseAll();
    fs::current_path(previousDir);
    std::error_code ec;
    fs::remove_all(workdir, ec);
  }

  GameState& game() { return *program.game; }

  // One frame; false once the loop has ended.
  bool frame() {
    if (!stepProgram(program)) return false;
    ++frames;
    return true;
  }
  bool run(int n) {
    for (int i = 0; i < n; ++i) {
      if (!frame()) return false;
    }
    return true;
  }

  // A press held for one frame, then released for one.
  void click(int x, int y, int bit = 0) {
    headless::SetMouse(x, y);
    headless::SetMouseButton(bit, true);
    frame();
    headless::SetMouseButton(bit, false);
    frame();
  }
  void click(layout::Place p, int bit = 0) { click(p.x, p.y, bit); }

  std::string readFile(const char* name) const {
    std::ifstream in(workdir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const char* name) const { return fs::exists(workdir / name); }
};

}  // namespace whole
