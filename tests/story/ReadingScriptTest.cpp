// The reader's keys and the wheel in the scenario runner's script, and what its state dump shows of them: the
// backlog (open, scroll position, lines with their names) and the auto-advance flag.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/Buttons.h"
#include "tests/support/SimRun.h"

namespace {

// From the title into the first scene (the crawl sped up with the left button held), four lines read with clicks.
const std::string kIntoScene1 =
    "2 click " + std::to_string(buttons::kStoryButton.x) + " " + std::to_string(buttons::kStoryButton.y) +
    "\n5 press left\n300 release left\n"
    "460 click 400 300\n530 click 400 300\n600 click 400 300\n670 click 400 300\n";

TEST(ReadingScript, TheWheelPageKeysAndAShowInTheDump) {
  sim::Run run("reading");
  const std::string script = kIntoScene1 +
                             "700 wheel up\n"                         // opens the backlog
                             "705 keydown a\n706 keyup a\n"           // auto-advance on
                             "720 keydown pagedown\n721 keyup pagedown\n"  // at the bottom: closes it
                             "730 keydown pageup\n731 keyup pageup\n"      // opens it again
                             "735 wheel down\n";                      // at the end: closes it
  const auto dumps = run.dumpsAt(script, {699, 702, 719, 725, 732, 740});
  for (const std::string& d : dumps) ASSERT_FALSE(d.empty()) << "the scenario runner failed";
  const auto before = sim::topFields(dumps[0]), opened = sim::topFields(dumps[1]), later = sim::topFields(dumps[2]),
             closed = sim::topFields(dumps[3]), again = sim::topFields(dumps[4]), end = sim::topFields(dumps[5]);
  EXPECT_EQ(before.at("battleSpeed"), "1");
  EXPECT_EQ(before.at("autoAdvance"), "false");
  EXPECT_NE(before.at("backlog").find("\"open\":false"), std::string::npos);
  // The lines read so far, oldest first, each with its speaker; the newest is what the window shows now.
  const std::string& backlog = opened.at("backlog");
  EXPECT_EQ(backlog.rfind("{\"open\":true,\"scroll\":0,\"lines\":[{\"name\":\"キョウカ\",\"text\":\"王子、", 0), 0u)
      << backlog;
  EXPECT_NE(backlog.find("{\"name\":\"キオ\",\"text\":\"ああ"), std::string::npos) << backlog;
  std::smatch window;
  const std::string& player = opened.at("storyPlayer");
  ASSERT_TRUE(std::regex_search(player, window, std::regex("\"textLines\":\\[\"([^\"]+)\",\"\",\"\"\\]")))
      << player;
  EXPECT_NE(backlog.find("\"text\":\"" + window[1].str() + "\",\"scene\":1}],"), std::string::npos) << backlog;
  EXPECT_EQ(opened.at("storyPlayer"), before.at("storyPlayer")) << "the scene moved while the backlog opened";
  EXPECT_EQ(later.at("storyPlayer"), before.at("storyPlayer")) << "the scene moved under the backlog";
  EXPECT_EQ(later.at("autoAdvance"), "true");
  EXPECT_NE(closed.at("backlog").find("\"open\":false"), std::string::npos);
  EXPECT_NE(again.at("backlog").find("\"open\":true"), std::string::npos);
  EXPECT_NE(end.at("backlog").find("\"open\":false"), std::string::npos);
  EXPECT_NE(end.at("storyPlayer"), before.at("storyPlayer")) << "the scene did not go on after the backlog closed";
}

}  // namespace
