// The English scenes run the Japanese scripts unchanged: played with clicks at the waits, every step of every scene
// starts at the same slot, with the same portraits and the same speaker (named in English), and ends where the
// Japanese one ends.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "story/EnglishLines.h"
#include "tests/story/StoryFixture.h"

namespace {

// What is compared of a step: slot is read before the step's first frame runs, the rest after it,
// so the script has already set speaker and portraits while typing may have moved messageIndex on.
struct StepStart {
  int slot;
  std::string speaker;
  std::vector<int> layers;  // left, right and centre slots
  bool centreVisible;
  bool operator==(const StepStart&) const = default;
};

// Steps are keyed by step number and keep the first visit only. An endStep still at -1 means the
// scene did not finish within the frame limit.
struct Played {
  std::map<int, StepStart> steps;
  int endStep = -1;
  int typedSlots = 0;
};

// An unlisted name comes back with a leading "?", so a failed comparison shows the Japanese text
// that has no mapping.
std::string englishName(const std::string& japanese) {
  static const std::map<std::string, int> names = {
      {"", 0}, {"キオ", 1}, {"キョウカ", 2}, {"王様", 3}, {"しけんはんいここまで", 4}, {"テト", 5}};
  const auto it = names.find(japanese);
  return it == names.end() ? "?" + japanese : englishSpeaker(it->second);
}

// What one scene leaves to the next; both editions start a scene from the same.
struct CarriedOver {
  // Image handles, not pictures: they mean something only to the player they were copied from.
  int layers[3][5];
  bool centreVisible, centreMirrored;
  double centreX, centreY;

  explicit CarriedOver(const StoryPlayer& p)
      : centreVisible(p.centreVisible), centreMirrored(p.centreMirrored), centreX(p.centreX), centreY(p.centreY) {
    std::memcpy(layers[0], p.leftLayers, sizeof layers[0]);
    std::memcpy(layers[1], p.rightLayers, sizeof layers[1]);
    std::memcpy(layers[2], p.centreLayers, sizeof layers[2]);
  }
  void restore(StoryPlayer& p) const {
    std::memcpy(p.leftLayers, layers[0], sizeof layers[0]);
    std::memcpy(p.rightLayers, layers[1], sizeof layers[1]);
    std::memcpy(p.centreLayers, layers[2], sizeof layers[2]);
    p.centreVisible = centreVisible;
    p.centreMirrored = centreMirrored;
    p.centreX = centreX;
    p.centreY = centreY;
    // Not captured but cleared, so neither edition starts with the name the previous run left
    // behind.
    p.speakerName = "";
  }
};

Played play(StoryRun& r, Language language, int scene) {
  r.p.language = language;
  r.p.startScene(scene);
  Played out;
  bool pressed = false;
  for (int frame = 0; frame < 40000; ++frame) {
    // A click lasts one frame: with waitFrames at 10 the button goes down, and the next frame
    // releases it even if the player still waits.
    const bool press = !pressed && r.p.waiting && r.p.waitFrames >= 10;
    headless::SetMouseButton(0, press);
    pressed = press;
    // Read before the frame, which may advance the step: a frame that moves from step 4 to 5 still
    // counts for step 4.
    const int step = r.p.step, firstFrame = r.p.stepFrames == 0, slot = r.p.messageIndex;
    const bool running = r.frame();
    if (firstFrame && !out.steps.count(step)) {
      StepStart s{slot, toUtf8(r.p.speakerName ? r.p.speakerName : ""), {}, r.p.centreVisible};
      if (language == Language::Japanese) s.speaker = englishName(s.speaker);
      for (const int* slotLayers : {r.p.leftLayers, r.p.rightLayers, r.p.centreLayers})
        s.layers.insert(s.layers.end(), slotLayers, slotLayers + 5);
      out.steps[step] = s;
    }
    if (!running) {
      out.endStep = step;
      break;
    }
  }
  // The button may be down when the scene ends; released here, it cannot leak into the next run.
  headless::SetMouseButton(0, false);
  out.typedSlots = r.p.messageIndex;
  return out;
}

TEST(EnglishScenePlay, EverySceneRunsTheJapaneseStepsWithEnglishNames) {
  StoryRun r;
  r.p.loadMissingImages();
  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}) {
    const CarriedOver before(r.p);
    // Not a no-op after the capture: it clears the speaker name, as the restore before the English
    // run does.
    before.restore(r.p);
    const Played ja = play(r, Language::Japanese, scene);
    before.restore(r.p);
    const Played en = play(r, Language::English, scene);
    // Two runs that both hit the frame limit would agree on -1, so this must stop the test first.
    ASSERT_NE(ja.endStep, -1) << "scene " << scene;
    EXPECT_EQ(en.endStep, ja.endStep) << "scene " << scene;
    EXPECT_EQ(en.typedSlots, ja.typedSlots) << "scene " << scene;
    // Equal sizes, plus the lookup of each Japanese step below, prove that both editions visit the
    // same steps.
    ASSERT_EQ(en.steps.size(), ja.steps.size()) << "scene " << scene;
    for (const auto& [step, start] : ja.steps) {
      ASSERT_TRUE(en.steps.count(step)) << "scene " << scene << " step " << step;
      const StepStart& e = en.steps.at(step);
      EXPECT_EQ(e.slot, start.slot) << "scene " << scene << " step " << step;
      EXPECT_EQ(e.speaker, start.speaker) << "scene " << scene << " step " << step;
      EXPECT_EQ(e.layers, start.layers) << "scene " << scene << " step " << step;
      EXPECT_EQ(e.centreVisible, start.centreVisible) << "scene " << scene << " step " << step;
    }
  }
}

// The crawls are pictures with words: the English edition takes its own where there is one.
TEST(EnglishScenePlay, TheCrawlsComeFromTheEnglishFolderWhereItHasThem) {
  StoryRun r;
  std::filesystem::create_directories("date/en/event");
  // A copy of the Japanese picture is enough, since the checks compare paths only. copy_file
  // throws if the target already exists.
  std::filesystem::copy_file("date/event/hajimari.png", "date/en/event/hajimari.png");
  for (Language language : {Language::English, Language::Japanese}) {
    r.p.language = language;
    r.p.resetStory();
    for (int i = 0; i < 5 && r.p.step < 2; ++i) r.frame();
    ASSERT_EQ(r.p.step, 2);
    EXPECT_EQ(r.source(r.p.scrollImage),
              language == Language::English ? "date/en/event/hajimari.png" : "date/event/hajimari.png");
    // No English staff roll was put in the folder, so both languages must fall back to the shared
    // picture.
    r.p.startScene(9);
    r.frame();
    EXPECT_EQ(r.source(r.p.scrollImage), "date/event/staff_roll.png");
  }
}

}  // namespace
