// The English edition's pictures: every picture with words has an English one under date/en/ of the Japanese
// one's size, so every place the game draws it and every click area stays as it is; pictures without words are
// shared. Every English text lies inside the place drawn for it, whole words to a line, at a readable size, and no
// Japanese is left on an English picture (the generator's report of what it drew says where each text went).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/Png.h"

namespace {

namespace fs = std::filesystem;

// Every picture that carries words.
const char* const kLabelled[] = {
    // title
    "event/title.png", "start_title.png", "load_title.png", "option_title.png", "start_timeattack.png",
    "start_taikyu.png",
    // options and the reading window with its button, banners, game over
    "option/option.png", "option/sentaku.png", "option/reading.png", "option/reading_lit.png",
    "option/reading_button.png",
    "event/boueikaisi.png", "event/boueiseikou.png", "event/gameover.png",
    // save and load windows and their notices (the slot buttons carry no words: the game writes on them)
    "savedata_damaged.png",
    "intermission/intermission.png", "intermission/intermission_bonus.png", "intermission/intermission_saved.png",
    "intermission/intermission_failed.png", "intermission/seve_suru.png", "intermission/next_intermission.png",
    // side panel, grid switch, level-up and remove buttons, wave labels
    "life_botan_dodai.png", "hex/hex_on.png", "hex/hex_off.png", "char_botan_lv.png", "char_botan_sell.png",
    "tugi_teki.png",
    // battle menu with its recruit, purchase and bottom buttons, sortie tags, dismissal dialog
    "hoyu_mado.png", "kanyu_botan.png", "kounyu_botan.png", "syutugekityu.png", "return_title_mado.png",
    "retry_mado.png", "load_mado.png", "mado/abayo_dodai.png", "mado/abayo_yes.png", "mado/abayo_no.png",
    // the ten unit descriptions
    "unit_setumei/sensi.png", "unit_setumei/tate.png", "unit_setumei/yumi.png", "unit_setumei/maho.png",
    "unit_setumei/touzoku.png", "unit_setumei/piero.png", "unit_setumei/juujin.png", "unit_setumei/kyouka.png",
    "unit_setumei/sikenhani.png", "unit_setumei/teto.png",
    // the opening crawl and the staff roll, the story's backlog panel
    "event/hajimari.png", "event/staff_roll.png", "event/backlog.png",
    // the battle's Menu button, the seconds' unit, the boss's plate, the PAUSE plate and the help card
    "hud/menu_button.png", "hud/wave_unit.png", "hud/boss_plate.png", "hud/pause.png", "hud/help_card.png",
    // the first stage's guide
    "guide/hint_menu.png", "guide/hint_recruit.png", "guide/hint_pick.png", "guide/hint_place.png",
    "guide/hint_wave.png", "guide/hint_levelup.png", "guide/hint_speed.png", "guide/hint_timer.png",
};

TEST(EnglishPictures, EveryPictureWithWordsHasAnEnglishOneOfTheSameSizeAndNoOtherHas) {
  std::set<std::string> expected;
  for (const char* name : kLabelled) {
    SCOPED_TRACE(name);
    expected.insert(name);
    Png japanese(std::string("date/") + name), english(std::string("date/en/") + name);
    ASSERT_TRUE(japanese.s);
    ASSERT_TRUE(english.s) << "no English picture";
    EXPECT_EQ(english.w(), japanese.w());
    EXPECT_EQ(english.h(), japanese.h());
    int differing = 0;
    for (int y = 0; y < japanese.h(); ++y)
      for (int x = 0; x < japanese.w(); ++x) differing += english.at(x, y) != japanese.at(x, y);
    EXPECT_GT(differing, 20) << "the English picture is the Japanese one";
  }
  std::set<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator("date/en"))
    if (e.is_regular_file()) found.insert(fs::relative(e.path(), "date/en").string());
  EXPECT_EQ(found, expected) << "pictures without words are shared, found only under date/";
}

// One line of the generator's report.
struct Drawn {
  std::string picture, text;
  bool written = false, translated = false;
  double size = 0, boxW = 0, boxH = 0, left = 0, top = 0, right = 0, bottom = 0;
  int brokenWords = 0;
};

std::vector<Drawn> report() {
  std::vector<Drawn> rows;
  std::ifstream in(KELMORA_BUILD_DIR "/english-words.tsv");
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string field; std::getline(s, field, '\t');) f.push_back(field);
    if (f.size() == 11) f.push_back("");  // an empty text
    if (f.size() != 12) {
      ADD_FAILURE() << "malformed report line: " << line;
      continue;
    }
    Drawn d;
    d.picture = f[0];
    d.written = f[1] == "1";
    d.translated = f[2] == "1";
    d.size = std::stod(f[3]);
    d.boxW = std::stod(f[4]);
    d.boxH = std::stod(f[5]);
    d.left = std::stod(f[6]);
    d.top = std::stod(f[7]);
    d.right = std::stod(f[8]);
    d.bottom = std::stod(f[9]);
    d.brokenWords = std::stoi(f[10]);
    d.text = f[11];
    rows.push_back(d);
  }
  return rows;
}

// Latin letters, and the few marks the Latin face has that the pictures use.
bool latinText(std::string text) {
  for (const char* mark : {"…", "×", "—", "→", "▶"})
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, std::string(mark).size());
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

TEST(EnglishPictures, EveryEnglishTextFitsItsPlaceReadablyAndNoJapaneseIsLeft) {
  const std::vector<Drawn> rows = report();
  ASSERT_GT(rows.size(), 200u) << "no report of the English words";
  // A glyph's side bearing or an accent may reach this far past the box.
  const double slack = 1.5;
  std::map<std::string, int> texts;
  for (const Drawn& d : rows) {
    SCOPED_TRACE(d.picture + ": \"" + d.text + "\"");
    if (!d.translated) {
      // Words given once are drawn as they stand in English too: they must be Latin text.
      EXPECT_TRUE(latinText(d.text)) << "Japanese left on an English picture";
      continue;
    }
    EXPECT_TRUE(d.written);
    if (d.text.empty()) continue;  // a Japanese particle English does without
    EXPECT_TRUE(latinText(d.text)) << "not English text";
    ++texts[d.picture];
    EXPECT_GE(d.size, 9.5) << "too small to read at 800 x 600";
    EXPECT_GE(d.left, -slack);
    EXPECT_GE(d.top, -slack);
    EXPECT_LE(d.right, d.boxW + slack) << "wider than its place (" << d.boxW << ")";
    EXPECT_LE(d.bottom, d.boxH + slack) << "taller than its place (" << d.boxH << ")";
    EXPECT_EQ(d.brokenWords, 0) << "a word broken across lines";
  }
  for (const char* name : kLabelled) EXPECT_GT(texts[name], 0) << name << " has no English words";
}

// The next foes' tags name the colour as the story teaches it, at least 11 px, each in its tag whole.
TEST(EnglishPictures, TheNextFoesTagsNameTheColourReadably) {
  std::set<std::string> names;
  for (const Drawn& d : report()) {
    if (d.picture != "tugi_teki.png") continue;
    names.insert(d.text);
    EXPECT_GE(d.size, 11) << d.text;
    EXPECT_LE(d.right, d.boxW) << d.text;
  }
  for (const char* name : {"Blue Slime", "Red Golem", "Big Golem", "Purple Bird", "Green Wisp"})
    EXPECT_TRUE(names.count(name)) << name;
}

}  // namespace
