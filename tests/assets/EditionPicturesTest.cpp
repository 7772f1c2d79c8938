// The English edition loads its own picture from date/en/ where there is one and the shared picture from date/
// otherwise; the Japanese edition never looks under date/en/.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/Catalogue.h"
#include "assets/Edition.h"
#include "tests/support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

// Every file gets the same image, since the test compares paths and not pixels. Overwriting lets
// it run again in a folder that already has the files.
void picture(const char* path) {
  fs::create_directories(fs::path(path).parent_path());
  fs::copy_file(fs::path(KELMORA_DATA_DIR) / "kuro.png", path, fs::copy_options::overwrite_existing);
}

TEST(EditionPictures, EnglishPicturesComeFromTheirOwnFolderWhereTheyExist) {
  HeadlessGame run(false);
  GameState& g = run.game();
  // The files must be in place before the calls below, because the English path depends on which
  // of them exist.
  picture("date/start_title.png");
  picture("date/en/start_title.png");
  picture("date/back1.png");
  picture("date/unit/sensi.png");
  picture("date/en/unit/sensi.png");
  picture("date/suuji/suuji.png");

  EXPECT_EQ(editionPath(Language::English, "date/start_title.png"), "date/en/start_title.png");
  EXPECT_EQ(editionPath(Language::English, "date/back1.png"), "date/back1.png");
  // With neither file present the shared path comes back; a path outside date/ is also returned
  // unchanged.
  EXPECT_EQ(editionPath(Language::English, "date/missing.png"), "date/missing.png");
  EXPECT_EQ(editionPath(Language::English, "other/start_title.png"), "other/start_title.png");
  EXPECT_EQ(editionPath(Language::Japanese, "date/start_title.png"), "date/start_title.png");

  for (Language language : {Language::English, Language::Japanese}) {
    const bool english = language == Language::English;
    // Set before loading, as the loaders choose the path by it. Japanese runs second on the same
    // game, so handles left from the English pass would fail.
    g.language = language;
    loadImageStep(g, 0);
    loadSheets(g);
    EXPECT_EQ(headless::HandleSource(g.storyButtonImage), english ? "date/en/start_title.png" : "date/start_title.png");
    EXPECT_EQ(headless::HandleSource(g.backgroundImage), "date/back1.png");
    EXPECT_EQ(headless::HandleSource(g.sheetImages[0]), english ? "date/en/unit/sensi.png" : "date/unit/sensi.png");
    // Sheet 34 has no English copy here, so both editions must give the shared one.
    EXPECT_EQ(headless::HandleSource(g.sheetImages[34]), "date/suuji/suuji.png");
  }
}

}  // namespace
