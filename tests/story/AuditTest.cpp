// Against the scene tables: music per scene, the fades' opacities, the window and text placement, the expression
// tables, the codes each line carries and the order in which the campaign's triggers start the scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/SceneLines.h"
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

TEST(SceneTables, EachSceneStartsAndStopsItsOwnMusic) {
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

// The opacity of every alpha blend the step draws, frame by frame (-1: the frame drew none).
std::vector<int> blends(StoryRun& r, int scene, int step, int frames) {
  r.p.loadMissingImages();
  r.p.startScene(scene);
  headless::SetKey(KEY_SPACE, true);
  while (r.p.running && r.p.step != step) r.frame();
  headless::SetKey(KEY_SPACE, false);
  std::vector<int> out;
  headless::SetLogging(true);
  for (int i = 0; i < frames && r.p.step == step; ++i) {
    headless::ClearCalls();
    r.frame();
    int alpha = -1;
    for (const headless::Call& c : headless::Calls()) {
      if (c.op == headless::Op::Blend && c.a == 1) alpha = c.b;
    }
    out.push_back(alpha);
  }
  headless::SetLogging(false);
  return out;
}

int fromBlack(int f) { return f * 12.8 > 255 ? 0 : 255 - static_cast<int>(f * 12.8); }
int intoBlack(int f) { return f <= 255 ? f : -1; }

TEST(SceneTables, FadesRunTheirOpacitiesFrameByFrame) {
  struct Case {
    int scene, step, frames;
    int (*alpha)(int stepFrames);
  } cases[] = {
      {1, 0, 21, fromBlack},    // the briefing comes in from black
      {9, 3, 21, fromBlack},    // the staff roll fades out
      {18, 58, 321, intoBlack}, // the closing word sinks into black, which then holds
  };
  for (const Case& c : cases) {
    StoryRun r;
    std::vector<int> expected;
    for (int f = 0; f < c.frames; ++f) expected.push_back(c.alpha(f));
    EXPECT_EQ(blends(r, c.scene, c.step, c.frames + 5), expected) << "scene " << c.scene << " step " << c.step;
  }
}

// Back to front in a dialogue frame: portraits (left, right, each body to mouth), the window, the name, the lines.
TEST(SceneTables, ADialogueFrameDrawsTheWindowNameAndLinesWhereTheyBelong) {
  StoryRun r;
  r.p.loadMissingImages();
  r.p.startScene(2);
  headless::SetKey(KEY_SPACE, true);
  while (r.p.step != 3) r.frame();
  headless::SetKey(KEY_SPACE, false);
  for (int i = 0; i < 4; ++i) r.frame();
  headless::SetLogging(true);
  headless::ClearCalls();
  r.frame();
  headless::SetLogging(false);
  std::vector<std::string> seen;
  for (const headless::Call& c : headless::Calls()) {
    std::string what;
    if (c.op == headless::Op::Blit || c.op == headless::Op::BlitMirrored) {
      what = (c.op == headless::Op::BlitMirrored ? "M " : "B ") + r.source(c.handle);
    } else if (c.op == headless::Op::Text) {
      what = "T " + toUtf8(c.text.c_str()) + " " + std::to_string(c.colour);
    } else {
      continue;
    }
    seen.push_back(what + " " + std::to_string(c.x) + "," + std::to_string(c.y));
  }
  const std::string white = std::to_string(MakeColor(255, 255, 255));
  const std::string lilac = std::to_string(MakeColor(220, 200, 255));
  const std::vector<std::string> expected = {
      "M date/tatie/ouji_defo.png -235,-50", "M blank -235,-50", "M date/tatie/Kio_mayu_tuujou.png -235,-50",
      "M date/tatie/Kio_me_mae.png -235,-50", "M date/tatie/Kio_kuti_toji.png -235,-50",
      "M date/tatie/kyouka_defo.png 365,-50", "M blank 365,-50", "M date/tatie/Kyouka_mayu_tuujou.png 365,-50",
      "M date/tatie/Kyouka_me_mae.png 365,-50", "M date/tatie/Kyouka_kuti_toji.png 365,-50",
      "B date/event/window.png 20,405",
      "T キョウカ " + lilac + " 40,415",
      "T " + std::string(sceneLineUtf8(2, 0)).substr(0, 5 * 3) + " " + white + " 50,470",
      "T  " + white + " 50,503",
      "T  " + white + " 50,536",
  };
  EXPECT_EQ(seen, expected);
}

// The codes of a line in order, and its characters without them.
std::string codesOf(const char* utf8) {
  std::string out;
  for (const char* c = utf8; *c; ++c) {
    if (static_cast<unsigned char>(*c) < 0x80) out += *c;
  }
  return out;
}

std::string textOf(const char* utf8) {
  std::string out;
  for (const char* c = utf8; *c; ++c) {
    if (static_cast<unsigned char>(*c) >= 0x80) out += *c;
  }
  return out;
}

int characterCount(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xc0) != 0x80;
  return n;
}

// Per slot, the codes the scene tables give it: an 'S' for each dialogue step it ends, the final 'E', the named
// 'C' pages, 'B' pauses, "B@" joins, '@' breaks and the mid-line "BS"; "CS" is the usual ending. A line too long
// for one window line also has an '@' where it breaks naturally, instead of wherever 28 characters end.
TEST(SceneTables, EveryLineCarriesTheCodesOfItsSteps) {
  auto cs = [](int n) { return std::vector<std::string>(n, "CS"); };
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const std::vector<std::pair<int, std::vector<std::string>>> scenes = {
      {1, join({{"BCS", "@CS", "@CS"}, cs(3), {"C", "C", "B@B@", "B@B@", "CS", "@CS", "B@E"}})},
      {2, join({{"C"}, cs(3), {"@CS", "CS", "@CS"}, cs(2), {"B@CS", "CS", "E"}})},
      {3, join({cs(3), {"@CS"}, cs(3), {"B@C", "B@B@CS", "C", "E"}})},
      {4, join({{"CS", "@CS", "CS", "B@", "CS", "CS", "BSCS", "CS", "E"}})},
      {5, join({{"@CS"}, cs(6), {"E"}})},
      {6, join({cs(3), {"E"}})},
      {7, join({{"B@CS", "@CS"}, cs(2), {"B@B@CS"}, cs(2), {"BE"}})},
      {8, join({cs(13), {"E"}})},
      {11, join({cs(5), {"B@E"}})},
      {12, join({cs(12), {"E"}})},
      {13, join({cs(5), {"BCS", "E"}})},
      {14, join({cs(3), {"BCS"}, cs(3), {"B@CS"}, cs(5), {"E"}})},
      {15, join({cs(3), {"B@C", "CS", "E"}})},
      {16, join({cs(3), {"@BCS"}, cs(3), {"@BCS", "CS", "E"}})},
      {17, join({{"BCS", "BCS", "CS", "BCS", "CS", "B@CS", "B@BCS", "CS", "BCS"}, cs(5), {"E"}})},
      // The King's line breaks and stays; Kyouka's last word and the slang reply end their steps without a wait;
      // the closing word is four steps on one line.
      {18, join({cs(4), {"@CS", "CS", "BCS", "CS", "CS", "@S", "CS", "CS", "BCS"}, cs(3), {"@CS", "BCS"}, cs(6),
                 {"S", "BC", "CS"}, cs(6), {"S", "CS", "CS", "SSSS"}})},
  };
  for (const auto& [scene, codes] : scenes) {
    ASSERT_EQ(sceneLineCount(scene), static_cast<int>(codes.size())) << "scene " << scene;
    for (int i = 0; i < sceneLineCount(scene); ++i) {
      EXPECT_EQ(codesOf(sceneLineUtf8(scene, i)), codes[i]) << "scene " << scene << " line " << i << ": "
                                                            << sceneLineUtf8(scene, i);
    }
  }
  EXPECT_EQ(characterCount(textOf(sceneLineUtf8(18, 33))), 3) << "the slang reply";
  // The closing word: four spaces before its first character, one before each later one, an 'S' after each.
  const std::string word = sceneLineUtf8(18, 36);
  size_t from = 0;
  for (int k = 0; k < 4; ++k) {
    const size_t s = word.find('S', from);
    ASSERT_NE(s, std::string::npos);
    const std::string part = word.substr(from, s - from);
    const std::string spaces = k == 0 ? "　　　　" : "　";
    EXPECT_EQ(part.find(spaces), 0u) << part;
    EXPECT_EQ(characterCount(part), characterCount(spaces) + 1) << part;
    EXPECT_NE(part.substr(part.size() - 3), "　") << part;
    from = s + 1;
  }
}

// Runs the real dispatch with Space held until the story mode ends; returns the scenes it played, in order.
std::vector<int> scenesPlayed(HeadlessGame& run) {
  GameState& g = run.game();
  std::vector<int> scenes;
  headless::SetKey(KEY_SPACE, true);
  for (int i = 0; i < 10000 && g.storyActive; ++i) {
    const int scene = g.storyPlayer.scene;
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    headless::SetMouseButton(0, scene == 0);  // hurries the crawl, which Space does not
    run.frames(1);
  }
  headless::ReleaseAll();
  return scenes;
}

// The campaign's scenes in order, each started by its trigger: the new-game reset, the end of each stage's clear
// banner and the save window's Next button; after stage 7 the ending, then the staff roll and the title.
TEST(SceneTables, TheCampaignTellsItsScenesInOrder) {
  HeadlessGame run;
  GameState& g = run.game();
  g.titleActive = 0;  // as the title's story button leaves it
  EXPECT_EQ(scenesPlayed(run), (std::vector<int>{0, 1}));
  EXPECT_EQ(g.startBannerActive, 1) << "the first stage's banner follows the briefing";
  for (int stage = 0; stage < 8; ++stage) {
    // The stage clear shows its banner with the save window behind it; the banner ends in the next frame.
    g.startBannerActive = 0;
    g.stage = stage;
    g.clearBannerActive = 1;
    g.saveWindowActive = stage < 7 ? 1 : 0;
    g.bannerX = -990;
    run.frames(1);
    ASSERT_EQ(g.storyActive, 1) << "stage " << stage;
    EXPECT_EQ(scenesPlayed(run), std::vector<int>{stage + 11}) << "after stage " << stage;
    if (stage == 7) break;
    ASSERT_EQ(g.saveWindowActive, 1) << "stage " << stage;
    run.click(620, 395);  // the save window's Next
    EXPECT_EQ(g.stage, stage + 1);
    EXPECT_EQ(scenesPlayed(run), std::vector<int>{stage + 2}) << "before stage " << stage + 1;
    EXPECT_EQ(g.startBannerActive, 1) << "stage " << stage + 1;
  }
  EXPECT_EQ(g.endingActive, 1);
  headless::SetKey(KEY_SPACE, true);
  int rollFrames = 0;
  for (; rollFrames < 5000 && g.endingActive; ++rollFrames) {
    EXPECT_EQ(g.storyPlayer.scene, rollFrames == 0 ? 18 : 9);
    run.frames(1);
  }
  headless::ReleaseAll();
  EXPECT_GT(rollFrames, 2170) << "the staff roll scrolls at its own pace";
  EXPECT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.storyPlayer.scene, 0) << "the opening waits for the next story game";
}

// Every value 0..5 of each feature, by the expression tables: values a table does not list fall back as it says.
TEST(SceneTables, EveryExpressionValuePicksItsLayerPicture) {
  StoryRun r;
  r.p.loadMissingImages();
  struct Case {
    const char* who;
    void (StoryPlayer::*show)(int, int, int, int);
    // Per layer 1..4 (effect, brows, eyes, mouth), the file for values 0..5 ("" = nothing shown).
    std::vector<std::vector<std::string>> files;
  } cases[] = {
      {"Kio", &StoryPlayer::showKioLeft,
       {{"", "Kio_hou_tere", "", "", "", ""},
        {"Kio_mayu_agari", "Kio_mayu_sagari", "Kio_mayu_tuujou", "Kio_mayu_tuujou", "Kio_mayu_tuujou",
         "Kio_mayu_tuujou"},
        {"Kio_me_hidari", "Kio_me_mae", "Kio_me_warai", "Kio_me_odoroki", "Kio_me_hidari", "Kio_me_hidari"},
        {"Kio_kuti_toji", "Kio_kuti_hiraki", "Kio_kuti_warai", "Kio_kuti_tubuyaki", "Kio_kuti_toji",
         "Kio_kuti_toji"}}},
      {"Kyouka", &StoryPlayer::showKyoukaRight,
       {{"", "Kyouka_hou_tere", "", "", "", ""},
        {"Kyouka_mayu_agari", "Kyouka_mayu_sagari", "Kyouka_mayu_tuujou", "Kyouka_mayu_tuujou",
         "Kyouka_mayu_tuujou", "Kyouka_mayu_tuujou"},
        {"Kyouka_me_hidari", "Kyouka_me_mae", "Kyouka_me_warai", "Kyouka_me_odoroki", "Kyouka_me_hidari",
         "Kyouka_me_hidari"},
        {"Kyouka_kuti_toji", "Kyouka_kuti_hiraki", "Kyouka_kuti_warai", "Kyouka_kuti_toji", "Kyouka_kuti_donari",
         "Kyouka_kuti_toji"}}},
      {"Ou", &StoryPlayer::showOuRight,
       {{"", "Ou_ase", "Ou_ikari", "", "", ""},
        {"Ou_mayu_agari", "Ou_mayu_sagari", "Ou_mayu_tuujou", "Ou_mayu_tuujou", "Ou_mayu_tuujou", "Ou_mayu_tuujou"},
        {"Ou_me_tuujou", "Ou_me_ikari", "Ou_me_warai", "Ou_me_tuujou", "Ou_me_tuujou", "Ou_me_tuujou"},
        {"Ou_kuti_toji", "Ou_kuti_toji", "Ou_kuti_toji", "Ou_kuti_tubuyaki", "Ou_kuti_donari", "Ou_kuti_toji"}}},
  };
  for (const Case& c : cases) {
    for (int layer = 1; layer <= 4; ++layer) {
      for (int v = 0; v <= 5; ++v) {
        // Layer 1 is the effect, 2 the brows, 3 the eyes, 4 the mouth; the call takes effect, eyes, brows, mouth.
        const int effect = layer == 1 ? v : 0, brows = layer == 2 ? v : 0, eyes = layer == 3 ? v : 0,
                  mouth = layer == 4 ? v : 0;
        (r.p.*c.show)(effect, eyes, brows, mouth);
        const int* layers = c.show == &StoryPlayer::showKioLeft ? r.p.leftLayers : r.p.rightLayers;
        const std::string& file = c.files[layer - 1][v];
        EXPECT_EQ(r.source(layers[layer]), file.empty() ? "blank" : "date/tatie/" + file + ".png")
            << c.who << " layer " << layer << " value " << v;
      }
    }
  }
}

}  // namespace
