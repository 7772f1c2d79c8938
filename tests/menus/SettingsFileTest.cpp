// SETTINGS.DAT: what is written reads back the same; a damaged line costs only its own key; keys of a newer game
// survive; a file that is not ours gives the defaults and is kept beside before it is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menus/Settings.h"
#include "tests/support/ConfigText.h"
#include "tests/support/HeadlessGame.h"

namespace {

const std::string kHeader = "kelmora-settings 1\r\n";

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
  Settings s = defaultSettings();
  EXPECT_EQ(s.guideStep, 0);
  EXPECT_EQ(s.guideDone, 0);
  EXPECT_EQ(formatSettings(s), kHeader + "guideStep 0\r\nguideDone 0\r\n");
  s.guideStep = 4;
  s.guideDone = 1;
  const Settings back = parseSettings(formatSettings(s));
  EXPECT_EQ(back.guideStep, 4);
  EXPECT_EQ(back.guideDone, 1);
  // Written on another system, without CRs, in another order, with blank lines.
  const Settings lf = parseSettings("kelmora-settings 1\n\nguideDone 1\nguideStep 3\n");
  EXPECT_EQ(lf.guideStep, 3);
  EXPECT_EQ(lf.guideDone, 1);
}

TEST(SettingsFile, ADamagedLineGivesItsKeysDefaultAndNothingElseChanges) {
  const char* damaged[] = {"guideDone 2", "guideDone -1", "guideDone", "guideDone ", "guideDone 1 1",
                           "guideDone 0x1", "guideDone 99999999999999", "guideDone one", "guideDone  1"};
  for (const char* line : damaged) {
    SCOPED_TRACE(line);
    bool foreign = true;
    const Settings s = parseSettings(kHeader + "guideStep 5\r\n" + line + "\r\n", &foreign);
    EXPECT_FALSE(foreign);
    EXPECT_EQ(s.guideDone, 0);
    EXPECT_EQ(s.guideStep, 5);
    EXPECT_EQ(s.kept, "");
  }
}

TEST(SettingsFile, KeysOfANewerGameAreKeptAndWrittenBack) {
  const std::string newer = "kelmora-settings 3\r\nfancyMode 7\r\nguideStep 2\r\nread.12 0110\r\n\x01\x02 odd\r\n";
  const Settings s = parseSettings(newer);
  EXPECT_EQ(s.guideStep, 2);
  const std::string back = formatSettings(s);
  EXPECT_EQ(back.rfind("kelmora-settings 3\r\n", 0), 0u) << back;
  for (const char* line : {"fancyMode 7\r\n", "read.12 0110\r\n", "\x01\x02 odd\r\n", "guideStep 2\r\n"})
    EXPECT_NE(back.find(line), std::string::npos) << line;
  EXPECT_EQ(parseSettings(back).kept, s.kept) << "a second round trip changes nothing";
}

TEST(SettingsFile, AFileThatIsNotOursGivesTheDefaults) {
  const std::string cases[] = {
      "garbage\r\nguideDone 1\r\n",
      configText(),  // a CONFIG.DAT
      "kelmora-settings\r\nguideDone 1\r\n",
      "kelmora-settings 0\r\nguideDone 1\r\n",
      "KELMORA-SETTINGS 1\r\nguideDone 1\r\n",
      "kelmora-window 1\r\nguideDone 1\r\n",
      std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    bool foreign = false;
    const Settings s = parseSettings(text, &foreign);
    EXPECT_TRUE(foreign);
    EXPECT_EQ(s.guideDone, 0);
    EXPECT_EQ(formatSettings(s), formatSettings(defaultSettings()));
  }
  bool foreign = true;
  parseSettings("", &foreign);
  EXPECT_FALSE(foreign) << "an empty file holds nothing to keep";
}

TEST(SettingsFile, ReadAtStartUpAndReplacedWholeWhenASettingChanges) {
  {
    HeadlessGame run(false);
    ASSERT_TRUE(run.running);
    EXPECT_FALSE(std::filesystem::exists(run.workdir / "SETTINGS.DAT")) << "nothing is written until it changes";
    run.game().settings.guideDone = 1;
    writeSettings(run.game(), kSettingsFile);
    EXPECT_EQ(run.readFile("SETTINGS.DAT"), kHeader + "guideStep 0\r\nguideDone 1\r\n");
  }
  {
    const std::string ours = kHeader + "guideStep 3\r\nlanguage en\r\n";
    HeadlessGame run(false, nullptr, 1, ours.c_str());
    ASSERT_TRUE(run.running);
    EXPECT_EQ(run.game().settings.guideStep, 3);
    run.game().settings.guideStep = 4;
    writeSettings(run.game(), kSettingsFile);
    EXPECT_EQ(run.readFile("SETTINGS.DAT"), kHeader + "guideStep 4\r\nguideDone 0\r\nlanguage en\r\n");
    EXPECT_FALSE(std::filesystem::exists(run.workdir / "SETTINGS.DAT.bad"));
  }
}

TEST(SettingsFile, AForeignFileIsKeptBesideBeforeItIsReplaced) {
  const char* foreign = "my notes\r\nguideDone 1\r\n";
  HeadlessGame run(false, nullptr, 1, foreign);
  ASSERT_TRUE(run.running);
  EXPECT_EQ(run.game().settings.guideDone, 0);
  EXPECT_EQ(run.readFile("SETTINGS.DAT"), foreign) << "reading never rewrites the file";
  run.game().settings.guideStep = 1;
  writeSettings(run.game(), kSettingsFile);
  EXPECT_EQ(run.readFile("SETTINGS.DAT.bad"), foreign);
  EXPECT_EQ(run.readFile("SETTINGS.DAT"), kHeader + "guideStep 1\r\nguideDone 0\r\n");
  writeSettings(run.game(), kSettingsFile);
  EXPECT_FALSE(std::filesystem::exists(run.workdir / "SETTINGS.DAT.bad2")) << "kept once";
}

} // namespace
