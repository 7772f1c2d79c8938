// The edition: KELMORA_LANG decides, else the locale as Linux programs read it; read once at start-up.
#include <gtest/gtest.h>

#include <string>

#include "app/Language.h"
#include "tests/support/Environment.h"
#include "tests/support/HeadlessGame.h"

namespace {

constexpr Language ja = Language::Japanese, en = Language::English;

struct Case {
  const char *kelmora, *lcAll, *lcMessages, *lang;
  Language expected;
};

TEST(Language, ChosenByTheOverrideOrTheFirstSetLocaleVariable) {
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, ja},                   // nothing set
      {nullptr, nullptr, nullptr, "en_US.UTF-8", en},
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", ja},
      {nullptr, nullptr, nullptr, "ja", ja},
      {nullptr, nullptr, nullptr, "C", ja},
      {nullptr, nullptr, nullptr, "C.UTF-8", ja},
      {nullptr, nullptr, nullptr, "POSIX", ja},
      {nullptr, nullptr, nullptr, "de_DE@euro", en},
      {nullptr, nullptr, nullptr, "fr", en},
      {nullptr, nullptr, nullptr, "jam_JM", en},                  // not Japanese, though it starts with "ja"
      {nullptr, nullptr, nullptr, "Cy_GB", en},
      {nullptr, nullptr, nullptr, "", ja},                        // set but empty counts as unset
      {nullptr, nullptr, nullptr, ".UTF-8", ja},                  // no language at all
      {nullptr, nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", en},       // LC_MESSAGES before LANG
      {nullptr, nullptr, "C", "en_US.UTF-8", ja},
      {nullptr, nullptr, "", "en_US.UTF-8", en},                  // an empty one is passed over
      {nullptr, "ja_JP.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", ja}, // LC_ALL first
      {nullptr, "es_ES.UTF-8", "ja_JP.UTF-8", "C", en},
      {nullptr, "", "", "es_ES.UTF-8", en},
      {"en", "ja_JP.UTF-8", nullptr, "ja_JP.UTF-8", en},          // the override wins
      {"ja", "en_US.UTF-8", nullptr, "en_US.UTF-8", ja},
      {"en", nullptr, nullptr, nullptr, en},
      {"", nullptr, nullptr, "en_US.UTF-8", en},                  // an empty override is no override
      {"fr", nullptr, nullptr, "ja_JP.UTF-8", ja},                // nor an unknown one
      {"EN", nullptr, nullptr, nullptr, ja},
      {"english", nullptr, nullptr, "C", ja},
  };
  for (const Case& c : cases) {
    auto text = [](const char* s) { return s ? "\"" + std::string(s) + "\"" : std::string("unset"); };
    EXPECT_EQ(chooseLanguage(c.kelmora, c.lcAll, c.lcMessages, c.lang), c.expected)
        << "KELMORA_LANG " << text(c.kelmora) << ", LC_ALL " << text(c.lcAll) << ", LC_MESSAGES "
        << text(c.lcMessages) << ", LANG " << text(c.lang);
  }
  EXPECT_STREQ(languageCode(en), "en");
  EXPECT_STREQ(languageCode(ja), "ja");
}

TEST(Language, StartUpReadsTheEnvironmentOnceIntoTheGameAndItsStoryPlayer) {
  EnvironmentVariable lcAll("LC_ALL", nullptr), lcMessages("LC_MESSAGES", nullptr);
  {
    EnvironmentVariable kelmora("KELMORA_LANG", nullptr), lang("LANG", "en_US.UTF-8");
    HeadlessGame run(false);
    EXPECT_EQ(run.game().language, en);
    EXPECT_EQ(run.game().storyPlayer.language, en);
    // Later changes to the environment do not switch the running game.
    setenv("KELMORA_LANG", "ja", 1);
    run.frames(3);
    EXPECT_EQ(run.game().language, en);
    EXPECT_STREQ(run.game().storyPlayer.messages[0], "^E");  // the opening's slots, in the English form
  }
  {
    EnvironmentVariable kelmora("KELMORA_LANG", nullptr), lang("LANG", "C.UTF-8");
    HeadlessGame run(false);
    EXPECT_EQ(run.game().language, ja);
    EXPECT_EQ(run.game().storyPlayer.language, ja);
    EXPECT_STREQ(run.game().storyPlayer.messages[0], "E");
  }
}

}  // namespace
