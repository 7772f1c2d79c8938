// SETTINGS.DAT: what is written reads back the same; a damaged line costs only its own key; keys of a newer game
// survive; a file that is not ours gives the defaults and is kept beside before it is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menus/Settings.h"
#include "tests/support/ConfigText.h"
#include "tests/support/HeadlessGame.h"

namespace {

// A settings file opens with this word and a version number. The tests below accept version 3 as
// readable and take a missing number, a 0, another word or capitals as a sign that the file is
// foreign.
const std::string kHeader = "kelmora-settings 1\r\n";
// The settings after the guide's progress, at their defaults: the game as it always played.
const std::string kRest =
    "guide 1\r\nbadges 1\r\nmeter 1\r\nlanguage system\r\ntextSpeed normal\r\nautoPause normal\r\n"
    "ctrlSkips read\r\nseenOpening 0\r\nseenStaffRoll 0\r\n";

// The defaults are compared as one whole string, so this test also fixes the order in which keys
// are written and the CR LF line ends. A new setting therefore has to be added to kRest at the
// place where it is written.
TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
  Settings s = defaultSettings();
  EXPECT_EQ(s.guideStep, 0);
  EXPECT_EQ(s.guideDone, 0);
  EXPECT_EQ(formatSettings(s), kHeader + "guideStep 0\r\nguideDone 0\r\n" + kRest);
  s.guideStep = 4;
  s.guideDone = 1;
  s.language = kLanguageEnglish;
  s.meter = 0;
  s.story.textSpeed = kTextInstant;
  s.story.autoPause = kPauseShort;
  s.story.ctrlSkips = kCtrlSkipsAll;
  s.story.seenStaffRoll = 1;
  s.story.lines.mark(1, 0);
  s.story.lines.mark(1, 2);
  s.story.lines.mark(18, 36);
  const std::string text = formatSettings(s);
  for (const char* line : {"language en\r\n", "textSpeed instant\r\n", "autoPause short\r\n", "ctrlSkips all\r\n",
                           "meter 0\r\n", "read.1 1010000000000\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  const Settings back = parseSettings(text);
  EXPECT_EQ(back.guideStep, 4);
  EXPECT_EQ(back.guideDone, 1);
  EXPECT_EQ(back.language, kLanguageEnglish);
  EXPECT_EQ(back.meter, 0);
  EXPECT_EQ(back.badges, 1);
  EXPECT_EQ(back.story.textSpeed, kTextInstant);
  EXPECT_EQ(back.story.autoPause, kPauseShort);
  EXPECT_EQ(back.story.ctrlSkips, kCtrlSkipsAll);
  EXPECT_EQ(back.story.seenStaffRoll, 1);
  EXPECT_EQ(back.story.seenOpening, 0);
  EXPECT_EQ(back.story.lines.count(), 3);
  EXPECT_TRUE(back.story.lines.isRead(1, 2));
  EXPECT_TRUE(back.story.lines.isRead(18, 36));
  EXPECT_FALSE(back.story.lines.isRead(1, 1));
  // Formatting the parsed settings again catches a written value that is lost on reading but has
  // no check of its own above.
  EXPECT_EQ(formatSettings(back), text);
  // Written on another system, without CRs, in another order, with blank lines.
  const Settings lf = parseSettings("kelmora-settings 1\n\nguideDone 1\nguideStep 3\n");
  EXPECT_EQ(lf.guideStep, 3);
  EXPECT_EQ(lf.guideDone, 1);
}

// The same checks run for each damaged line. That works because the good part of the file never
// sets guideDone, textSpeed, language or ctrlSkips, so these must stand at their defaults
// whichever line was damaged.
TEST(SettingsFile, ADamagedLineGivesItsKeysDefaultAndNothingElseChanges) {
  // For numbers these are values out of range, too large, missing, in hexadecimal or followed by
  // more text, and for words the wrong case, a trailing space or a number instead. A read line
  // fails on a digit other than 0 or 1, on no digits, on a second group and on 257 digits.
  const std::string damaged[] = {"guideDone 2", "guideDone -1", "guideDone", "guideDone ", "guideDone 1 1",
                                 "guideDone 0x1", "guideDone 99999999999999", "guideDone one", "guideDone  1",
                                 "textSpeed 2", "textSpeed Fast", "textSpeed fast ", "language fr",
                                 "language 2", "ctrlSkips", "read.3 0120", "read.3 ", "read.3 1 1",
                                 "read.3 " + std::string(257, '1')};
  for (const std::string& line : damaged) {
    SCOPED_TRACE(line);
    // Starts as the opposite of what is expected, so the check below passes only if parseSettings
    // really sets it.
    bool foreign = true;
    // The damaged line comes last, after a good "read.3 1". A damaged read.3 line must therefore
    // also take back what the earlier line for that scene gave.
    const Settings s =
        parseSettings(kHeader + "guideStep 5\r\nread.1 11\r\nread.3 1\r\nmeter 0\r\n" + line + "\r\n", &foreign);
    EXPECT_FALSE(foreign);
    EXPECT_EQ(s.guideDone, 0);
    EXPECT_EQ(s.guideStep, 5);
    EXPECT_EQ(s.meter, 0);
    EXPECT_EQ(s.story.textSpeed, kTextNormal);
    EXPECT_EQ(s.language, kLanguageSystem);
    EXPECT_EQ(s.story.ctrlSkips, kCtrlSkipsRead);
    EXPECT_TRUE(s.story.lines.isRead(1, 1));
    EXPECT_EQ(s.story.lines.isRead(3, 0), line.rfind("read.3", 0) != 0) << "only the damaged scene loses its lines";
    // Only lines with unknown keys are carried along in kept; a known key with a bad value is not.
    EXPECT_EQ(s.kept, "");
  }
}

TEST(SettingsFile, KeysOfANewerGameAreKeptAndWrittenBack) {
  // A newer game's scene 40, its longer scene 12 and its scene numbers written another way are not lost.
  const std::string longer = "read.12 " + std::string(20, '0') + "1";
  // The space after \x02 also ends the hexadecimal escape, which would otherwise take in further
  // hexadecimal digits.
  const std::string newer = "kelmora-settings 3\r\nfancyMode 7\r\nguideStep 2\r\nread.40 0110\r\n" + longer +
                            "\r\nread.012 1\r\n\x01\x02 odd\r\n";
  const Settings s = parseSettings(newer);
  EXPECT_EQ(s.guideStep, 2);
  EXPECT_TRUE(s.story.lines.isRead(12, 20));
  const std::string back = formatSettings(s);
  // The higher version number must stay in the file, not be lowered to 1 when this game writes it.
  EXPECT_EQ(back.rfind("kelmora-settings 3\r\n", 0), 0u) << back;
  // The c_str() makes all the entries of the braced list the same type; a std::string among
  // literals would not compile here. Only presence is checked, as the order of the lines may
  // change.
  for (std::string line : {"fancyMode 7", "read.40 0110", "read.012 1", "\x01\x02 odd", "guideStep 2", longer.c_str()})
    EXPECT_NE(back.find(line + "\r\n"), std::string::npos) << line;
  EXPECT_EQ(parseSettings(back).kept, s.kept) << "a second round trip changes nothing";
}

TEST(SettingsFile, AFileThatIsNotOursGivesTheDefaults) {
  // Most cases carry a valid guideDone 1, which must not be picked up once the first line is
  // wrong. The last one holds zero bytes, so its length of 11 is given; otherwise the string would
  // end at the first of them.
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
    // Comparing the formatted text also shows that no foreign line was taken into kept, since it
    // would be written out again.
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
    EXPECT_EQ(run.readFile("SETTINGS.DAT"), kHeader + "guideStep 0\r\nguideDone 1\r\n" + kRest);
  }
  {
    // fancyMode is unknown but not damaged, so no .bad copy is made. It moves behind the known
    // keys when written, and the absent guideDone is added with its default 0.
    const std::string ours = kHeader + "guideStep 3\r\nfancyMode en\r\n";
    HeadlessGame run(false, nullptr, 1, ours.c_str());
    ASSERT_TRUE(run.running);
    EXPECT_EQ(run.game().settings.guideStep, 3);
    run.game().settings.guideStep = 4;
    writeSettings(run.game(), kSettingsFile);
    EXPECT_EQ(run.readFile("SETTINGS.DAT"), kHeader + "guideStep 4\r\nguideDone 0\r\n" + kRest + "fancyMode en\r\n");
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
  EXPECT_EQ(run.readFile("SETTINGS.DAT"), kHeader + "guideStep 1\r\nguideDone 0\r\n" + kRest);
  // By now SETTINGS.DAT is the game's own, so a second write must not put another copy beside it.
  writeSettings(run.game(), kSettingsFile);
  EXPECT_FALSE(std::filesystem::exists(run.workdir / "SETTINGS.DAT.bad2")) << "kept once";
}

// A line the game cannot read costs the game only its key, but the file still holds it (a newer game's value, the
// lines read of a scene): it is kept beside before the first write replaces it, as a foreign file is.
TEST(SettingsFile, AFileWithADamagedLineIsKeptBesideBeforeItIsReplaced) {
  // One line for each kind of value: a word, the digits of a scene, and a number.
  for (const char* line : {"textSpeed turbo", "read.3 0120", "guideDone 2"}) {
    SCOPED_TRACE(line);
    const std::string text = kHeader + "guideStep 3\r\nread.1 11\r\n" + line + "\r\n";
    HeadlessGame run(false, nullptr, 1, text.c_str());
    ASSERT_TRUE(run.running);
    EXPECT_EQ(run.game().settings.guideStep, 3);
    EXPECT_TRUE(run.game().settings.story.lines.isRead(1, 1));
    run.game().settings.meter = 0;
    writeSettings(run.game(), kSettingsFile);
    // The copy must be the whole original, with the good lines as well as the damaged one.
    EXPECT_EQ(run.readFile("SETTINGS.DAT.bad"), text);
    EXPECT_NE(run.readFile("SETTINGS.DAT").find("meter 0\r\n"), std::string::npos);
    writeSettings(run.game(), kSettingsFile);
    EXPECT_FALSE(std::filesystem::exists(run.workdir / "SETTINGS.DAT.bad2")) << "kept once";
  }
}

} // namespace
