// The game pad in the scenario runner: its pad and stick lines reach the game, and the dump shows the cursor, the
// pads plugged in and the buttons; a pad line it cannot read stops it before anything runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "tests/support/SimRun.h"

namespace {

TEST(PadScript, PadAndStickLinesDriveTheGameAndShowInTheDump) {
  sim::Run run("pad");
  const std::string script =
      "2 move 100 100\n"
      "3 stick 1 0\n"  // plugs a pad in
      "20 stick 0 0\n"
      "25 pad down down\n26 pad down up\n"
      "30 pad a down\n31 pad a up\n"
      "40 pad disconnect\n";
  // Each frame samples one stage: 2 before the pad exists, 21 after the stick is let go at 20, 27
  // after the one-frame down press, 30 while A is held, 41 after the disconnect.
  const auto dumps = run.dumpsAt(script, {2, 21, 27, 30, 41});
  for (const std::string& d : dumps) ASSERT_FALSE(d.empty()) << "the scenario runner failed";
  const auto start = sim::topFields(dumps[0]), moved = sim::topFields(dumps[1]), stepped = sim::topFields(dumps[2]),
             pressed = sim::topFields(dumps[3]), out = sim::topFields(dumps[4]);
  EXPECT_EQ(start.at("padConnected"), "0");
  EXPECT_EQ(start.at("padCursor"), "[100,100]") << "the pad's cursor waits where the mouse is";
  EXPECT_EQ(moved.at("padConnected"), "1");
  EXPECT_EQ(moved.at("padPointer"), "1");
  // The field reads "[x,y]": substr(1) drops the bracket and stoi stops at the comma.
  const int x = std::stoi(moved.at("padCursor").substr(1));
  EXPECT_GT(x, 300);
  EXPECT_EQ(moved.at("mouseX"), std::to_string(x));
  // The unchanged x shows that the centred stick no longer moves the cursor between frames 21 and
  // 27; the single press moves y from 100 to 101.
  EXPECT_EQ(stepped.at("padCursor"), "[" + std::to_string(x) + ",101]");
  EXPECT_EQ(pressed.at("padButtonsHeld"), "1");
  EXPECT_EQ(pressed.at("mouseButtons"), "1");
  EXPECT_EQ(out.at("padConnected"), "0");
  EXPECT_EQ(out.at("padPointer"), "0");
}

TEST(PadScript, UnreadablePadLinesAreRefusedWithTheirLine) {
  sim::Run run("pad-bad");
  // In order: an unknown button, a missing state, a bad state word, an axis value out of range, a
  // missing axis, and no arguments.
  for (const char* line : {"5 pad z down", "5 pad a", "5 pad a sideways", "5 stick 2 0", "5 stick 0", "5 pad"}) {
    SCOPED_TRACE(line);
    const std::string input = (run.workdir / "bad.txt").string();
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // runner opens the file.
    std::ofstream(input) << line << "\n";
    const std::string command = std::string(KELMORA_SIM) + " --workdir " + run.workdir.string() + " --input " +
                                input + " --frames 5 > " + (run.workdir / "out.txt").string() + " 2> " +
                                (run.workdir / "err.txt").string();
    // system() returns a wait status, so the exit code must be unpacked from it.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(run.workdir / "err.txt");
    const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("input line 1"), std::string::npos) << said;
  }
}

}  // namespace
