// What a dialogue frame draws: the portraits back to front, each layer picked by its expression value, then the
// window, the name and the lines where they belong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ShiftJis.h"
#include "story/SceneLines.h"
#include "tests/story/StoryFixture.h"

namespace {

// Back to front in a dialogue frame: portraits (left, right, each body to mouth), the window, the name, the lines.
TEST(DialogueFrame, PortraitsWindowNameAndLinesAreDrawnWhereTheyBelong) {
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

// Every value 0..5 of each feature, by the expression tables: values a table does not list fall back as it says.
TEST(DialogueFrame, EveryExpressionValuePicksItsLayerPicture) {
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
