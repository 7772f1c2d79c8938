// Each scene starts and stops its own music: the crawls', the conversation music, the silent confrontation, and the
// ending's epilogue music running on into the staff roll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/story/StoryFixture.h"

namespace {

// Every music handle made from a file that exists, so that the headless platform logs its plays and stops.
void giveMusic(StoryRun& r) {
  for (int i = 0; i < 5; ++i) r.p.setMusicHandle(i, LoadSound("date/kuro.png", 3, -1));
}

int musicIndex(const StoryRun& r, int handle) {
  for (int i = 0; i < 5; ++i) {
    if (r.p.music[i] == handle) return i;
  }
  return -1;
}

// "P3@1" is music 3 played looped from the start in step 1, "S3@14" music 3 stopped in step 14.
std::vector<std::string> musicCalls(StoryRun& r, int step) {
  std::vector<std::string> out;
  for (const headless::Call& c : headless::Calls()) {
    const int m = musicIndex(r, c.handle);
    if (m < 0) continue;
    if (c.op == headless::Op::PlaySound) {
      out.push_back("P" + std::to_string(m) + "@" + std::to_string(step) + (c.a == 3 && c.b == 1 ? "" : "?"));
    } else if (c.op == headless::Op::StopSound) {
      out.push_back("S" + std::to_string(m) + "@" + std::to_string(step));
    }
  }
  return out;
}

// Plays the running scene (and, from the opening, the briefing after it) to its end with Space held.
std::vector<std::string> playMusic(StoryRun& r, int untilScene) {
  std::vector<std::string> calls;
  headless::SetLogging(true);
  headless::SetKey(KEY_SPACE, true);
  for (int frames = 0; r.p.running && frames < 20000; ++frames) {
    const int step = r.p.step;
    const int scene = r.p.scene;
    // The crawls do not heed Space; the left button hurries them.
    headless::SetMouseButton(0, (scene == 0 && step == 2) || (scene == 9 && step == 1));
    headless::ClearCalls();
    r.frame();
    for (const std::string& c : musicCalls(r, step)) calls.push_back(std::to_string(scene) + ":" + c);
    if (r.p.scene > untilScene) break;
  }
  headless::SetLogging(false);
  headless::ReleaseAll();
  return calls;
}

TEST(SceneMusic, EachSceneStartsAndStopsItsOwnMusic) {
  struct Case {
    int scene;
    std::vector<std::string> calls;
  } cases[] = {
      // The opening crawl has its own music; the briefing starts the conversation music as its fade-in ends.
      {0, {"0:P1@1", "0:S1@2", "1:P3@0", "1:S3@14"}},
      {2, {"2:P3@0", "2:S3@15"}},
      {7, {"7:P3@0", "7:S3@12"}},
      // The confrontation has no music.
      {8, {"8:S3@20"}},
      {11, {"11:P3@0", "11:S3@10"}},
      {17, {"17:P3@0", "17:S3@21"}},
      // The ending is silent until the fade to black ends; the epilogue music runs on into the staff roll.
      {18, {"18:P2@32", "18:S3@59"}},
      {9, {"9:S2@2", "9:S3@5"}},
  };
  for (const Case& c : cases) {
    StoryRun r;
    giveMusic(r);
    if (c.scene != 0) {
      r.p.loadMissingImages();
      r.p.startScene(c.scene);
    }
    EXPECT_EQ(playMusic(r, c.scene == 0 ? 1 : c.scene), c.calls) << "scene " << c.scene;
  }
}

}  // namespace
