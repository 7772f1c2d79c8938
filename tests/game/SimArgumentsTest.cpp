// The scenario runner refuses what it cannot do instead of running without a word: arguments it cannot use exit 2
// before anything runs, an output that fails while running exits 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/Command.h"
#include "tests/support/FileLimits.h"

namespace fs = std::filesystem;

namespace {

TEST(SimArguments, FailedOutputsAndUnusableArgumentsFailWithAMessage) {
  fs::path dir = fs::temp_directory_path() / ("kelmora-sim-args-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "out");
  fs::create_directory_symlink(KELMORA_DATA_DIR, dir / "date");
  struct Case { const char* args; int status; const char* says; } cases[] = {
      {"--frames 5 --dump 5:/nonexistent/x.json", 2, "no folder to write '/nonexistent/x.json' into"},
      {"--frames 5 --shot 5:/nonexistent/x.png", 2, "no folder to write '/nonexistent/x.png' into"},
      {"--frames 5 --calls /nonexistent/calls.txt", 2, "no folder to write"},
      {"--frames 5 --input out", 2, "is a folder"},
      {"--frames 5 --input missing.txt", 2, "cannot read the input script"},
      {"--frames 5 --workdir ''", 2, "--workdir needs a folder"},
      {"--frames 5 --workdir missing", 2, "cannot enter the working directory"},
      {"--frames 5 --bogus", 2, "unknown argument"},
      {"", 2, "--frames N is required"},
      // The folder is there, but the path is a folder itself: the write fails while running.
      {"--frames 5 --dump 3:out", 1, "cannot write the dump"},
      {"--frames 5 --shot 3:out", 1, "cannot write the screenshot"},
      {"--frames 5 --dump 9:out/late.json", 1, "the game ended at frame 5, before"},
      {"--frames 5 --dump 5:out/state.json --shot 5:out/frame.png", 0, ""},
  };
  for (const Case& c : cases) {
    CommandResult r = runCommand(dir.string(), std::string(KELMORA_SIM) + " " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    if (*c.says) {
      EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
    } else {
      EXPECT_EQ(r.err, "") << c.args;
    }
  }
  EXPECT_TRUE(fs::is_regular_file(dir / "out/state.json"));
  EXPECT_TRUE(fs::is_regular_file(dir / "out/frame.png"));
  CommandResult help = runCommand(dir.string(), std::string(KELMORA_SIM) + " --help > help.txt");
  EXPECT_EQ(help.status, 0);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// A disk that fills while an output is written: a screenshot or a dump that lost its last bytes is a failed
// output, as one that could not be opened is, and no cut picture is left under the name asked for.
TEST(SimArguments, AnOutputCutShortByAFullDiskFails) {
  fs::path dir = fs::temp_directory_path() / ("kelmora-sim-full-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "out");
  fs::create_directory_symlink(KELMORA_DATA_DIR, dir / "date");
  const std::string sim = std::string(KELMORA_SIM) + " --frames 5 ";
  ASSERT_EQ(runCommand(dir.string(), sim + "--shot 5:out/whole.png --dump 5:out/whole.json").status, 0);
  struct Case { const char* option; const char* whole; const char* cut; const char* says; } cases[] = {
      {"--shot 5:", "out/whole.png", "out/cut.png", "cannot write the screenshot"},
      {"--dump 5:", "out/whole.json", "out/cut.json", "cannot write the dump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const auto whole = fs::file_size(dir / c.whole);
    CommandResult r;
    {
      SizeLimit full(whole - 1);  // inherited by the run: the output ends one byte short
      r = runCommand(dir.string(), sim + c.option + c.cut);
    }
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / c.cut) && fs::file_size(dir / c.cut) == whole - 1)
        << "a cut output under the name asked for";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// --help lists every line form of the script with every key it names, and each of them runs as listed.
TEST(SimArguments, TheHelpListsEveryLineFormTheScriptTakes) {
  fs::path dir = fs::temp_directory_path() / ("kelmora-sim-help-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_directory_symlink(KELMORA_DATA_DIR, dir / "date");
  ASSERT_EQ(runCommand(dir.string(), "(" + std::string(KELMORA_SIM) + " --help > help.txt)").status, 0);
  std::ifstream help(dir / "help.txt");
  // Each form, with its alternatives spelt out and its numbers filled in, as a line of frame 1 (close in frame 2).
  std::string script, closing, line;
  std::set<std::string> events;
  while (std::getline(help, line)) {
    if (line.rfind("  F ", 0) != 0) continue;
    std::vector<std::vector<std::string>> words;
    std::istringstream in(line.substr(4, line.find("  ", 4) - 4));
    for (std::string word; in >> word;) {
      std::vector<std::string> choices;
      std::istringstream alternatives(word);
      for (std::string a; std::getline(alternatives, a, '|');)
        choices.push_back(a == "X" || a == "Y" || a == "MS" ? "300" : a == "DX" || a == "DY" ? "0.5" : a);
      words.push_back(choices);
    }
    ASSERT_FALSE(words.empty()) << line;
    std::vector<std::string> lines{""};
    for (const auto& choices : words) {
      std::vector<std::string> longer;
      for (const std::string& start : lines)
        for (const std::string& c : choices) longer.push_back(start + " " + c);
      lines = longer;
    }
    for (const std::string& l : lines) (l.rfind(" close", 0) == 0 ? closing : script) += "1" + l + "\n";
    for (const std::string& e : words[0]) events.insert(e);
  }
  EXPECT_EQ(events, (std::set<std::string>{"move", "click", "press", "release", "keydown", "keyup", "wheel", "pad",
                                           "stick", "clock", "close"}));
  for (const char* key : {"space", "escape", "f", "a", "f12", "pageup", "pagedown"})
    EXPECT_NE(script.find("keydown " + std::string(key) + "\n"), std::string::npos) << key;
  std::ofstream(dir / "script.txt") << script << closing;
  CommandResult r = runCommand(dir.string(), std::string(KELMORA_SIM) + " --frames 3 --input script.txt");
  EXPECT_EQ(r.status, 0) << r.err << script << closing;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

} // namespace
