// The backlog: what it records as the typewriter types, how it breaks its rows, how it opens, scrolls and closes,
// and that the scene stands still while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/SaveFile.h"
#include "story/EnglishLines.h"
#include "stage/Snapshot.h"
#include "tests/story/StoryFixture.h"

namespace {

std::string text(const BacklogEntry& e) { return toUtf8(e.text); }
std::string name(const BacklogEntry& e) { return toUtf8(e.name); }

std::string repeat(const char* s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A number in full-width digits, as the script's text writes them.
std::string wide(int n) {
  std::string out;
  for (char c : std::to_string(n)) out += std::string("\xEF\xBC") + static_cast<char>(0x90 + (c - '0'));
  return out;
}

// One entry per call, typed straight into the backlog.
// Scene 19 has no name, so its entries have no divider between them and what came before.
void addEntry(Backlog& b, const std::string& utf8, const char* speaker = "", int scene = 19) {
  const std::string sjis = toShiftJis(utf8.c_str()), who = toShiftJis(speaker);
  for (size_t i = 0; i < sjis.size();) {
    if (sjis[i] == '@') {
      b.addBreak(true);
      ++i;
    } else {
      b.addCharacter(sjis.c_str() + i, 2, who.c_str(), scene, true);
      i += 2;
    }
  }
  b.endEntry();
}

TEST(Backlog, EntriesGrowAsTheTypewriterTypesAndEndAtAClearingOrAnotherSpeaker) {
  StoryRun r;
  const std::string kio = toShiftJis("キオ"), kyouka = toShiftJis("キョウカ");
  r.setMessages({"一二B三@四CS五", "六E"});
  r.p.speakerName = kio.c_str();
  r.typeFrame(0);
  const Backlog& b = r.p.backlog;
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(name(*b.entry(0)), "キオ");
  EXPECT_EQ(text(*b.entry(0)), "一");  // the line being typed shows as far as it is typed
  for (int i = 0; i < 3; ++i) r.typeFrame(0);  // 二, the 'B' wait
  r.typeFrame(0, true);                         // the wait ends
  for (int i = 0; i < 4; ++i) r.typeFrame(0);  // 三, '@', 四, the 'C' wait
  EXPECT_EQ(text(*b.entry(0)), "一二三\n四");
  r.typeFrame(0, true);  // the window clears: the next text is a new entry, even from the same speaker
  r.typeFrame(0);        // the 'S' (the window keeps its text) ...
  r.p.speakerName = kyouka.c_str();  // ... and the next step names another speaker
  r.typeFrame(0);
  ASSERT_EQ(b.count, 2);
  EXPECT_EQ(name(*b.entry(0)), "キョウカ");
  EXPECT_EQ(text(*b.entry(0)), "五");
  r.typeFrame(0);
  EXPECT_EQ(text(*b.entry(0)), "五六");
  EXPECT_EQ(text(*b.entry(1)), "一二三\n四");
  // Narration has no name; a new scene starts a new entry.
  r.p.speakerName = "";
  r.setMessages({"七"});
  r.typeFrame(0);
  ASSERT_EQ(b.count, 3);
  EXPECT_EQ(name(*b.entry(0)), "");
  EXPECT_EQ(text(*b.entry(0)), "七");
}

TEST(Backlog, TextTypedPastAStepCodeBelongsToTheSpeakerTheNextStepNames) {
  // Space types three units a frame, so the 'S' and the next step's first characters come in one frame, before
  // that step's first frame names its speaker.
  StoryRun r;
  const std::string kio = toShiftJis("キオ"), kyouka = toShiftJis("キョウカ");
  const Backlog& b = r.p.backlog;
  struct Case {
    const char* message;
    std::vector<std::pair<std::string, std::string>> entries;  // oldest first
  } cases[] = {
      {"あいSうえおかE", {{"キオ", "あい"}, {"キョウカ", "うえおか"}}},     // the window keeps its text
      {"あいSう@えおかE", {{"キオ", "あい"}, {"キョウカ", "う\nえおか"}}},
      {"あいS@うえおかE", {{"キオ", "あい"}, {"キョウカ", "うえおか"}}},    // no break before an entry's text
      {"あいCSうえおかE", {{"キオ", "あい"}, {"キョウカ", "うえおか"}}},    // after a clearing
      {"あいSうえおかE", {{"キオ", "あいうえおか"}}},                      // the same speaker goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const int before = b.count;
    r.setMessages({c.message});
    r.p.speakerName = kio.c_str();
    r.typeFrame(0);
    r.typeFrame(0);  // あ, い
    for (int i = 0; i < 4 && r.p.step == 0; ++i) r.typeFrame(0, true);
    ASSERT_EQ(r.p.step, 1);
    const bool sameSpeaker = c.entries.size() == 1;
    r.p.speakerName = sameSpeaker ? kio.c_str() : kyouka.c_str();  // the next step's first frame
    for (int i = 0; i < 8 && !r.p.endPending; ++i) r.typeFrame(0);
    ASSERT_EQ(b.count - before, static_cast<int>(c.entries.size()));
    for (size_t i = 0; i < c.entries.size(); ++i) {
      const BacklogEntry& e = *b.entry(static_cast<int>(c.entries.size() - 1 - i));
      EXPECT_EQ(name(e), c.entries[i].first);
      EXPECT_EQ(text(e), c.entries[i].second);
    }
    r.typeFrame(0, true);  // the 'E' ends it
  }
}

TEST(Backlog, KeepsTheNewest256EntriesOldestOut) {
  StoryRun r;
  Backlog& b = r.p.backlog;
  for (int i = 0; i < 300; ++i) addEntry(b, "行" + wide(i));
  ASSERT_EQ(b.count, kBacklogEntries);
  std::vector<std::string> kept, expected;
  for (int age = kBacklogEntries - 1; age >= 0; --age) kept.push_back(text(*b.entry(age)));
  for (int i = 300 - kBacklogEntries; i < 300; ++i) expected.push_back("行" + wide(i));
  EXPECT_EQ(kept, expected);
  EXPECT_EQ(b.entry(kBacklogEntries), nullptr);
  // A stretch longer than an entry holds is cut, never overrun.
  addEntry(b, repeat("長", kBacklogTextBytes));
  EXPECT_LT(b.entry(0)->length, kBacklogTextBytes);
  EXPECT_EQ(b.entry(0)->text[b.entry(0)->length], 0);
}

// The panel's text calls, top to bottom (it draws from the newest up).
struct Row {
  int x, y;
  std::string text;
};
std::vector<Row> drawnRows(Backlog& b, Language language = Language::Japanese) {
  headless::SetLogging(true);
  headless::ClearCalls();
  b.draw(language, 0, 0, MakeColor(255, 255, 255));
  headless::SetLogging(false);
  std::vector<Row> rows;
  for (const headless::Call& c : headless::Calls())
    if (c.op == headless::Op::Text) rows.push_back({c.x, c.y, toUtf8(c.text.c_str())});
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.y < b.y; });
  return rows;
}

TEST(Backlog, RowsBreakWhereTheWindowBrokeItsLinesNewestAtTheBottom) {
  StoryRun r;
  Backlog& b = r.p.backlog;
  const std::string kio = toShiftJis("キオ"), kyouka = toShiftJis("キョウカ");
  auto typeAll = [&](const std::string& message, const char* speaker) {
    r.setMessages({message.c_str()});
    r.p.speakerName = speaker;
    for (int i = 0; i < 200 && !r.p.waiting; ++i) r.typeFrame(0);
    ASSERT_TRUE(r.p.waiting);
    r.typeFrame(0, true);  // the 'C' clears the window
  };
  typeAll("前の行C", kio.c_str());
  typeAll(repeat("あ", 28) + "@い" + "C", kyouka.c_str());  // 28 characters and a break leave an empty line
  typeAll(repeat("う", 30) + "C", "");                       // narration, wrapped after 28
  EXPECT_EQ(b.totalRows(), 2 + 4 + 2);
  const std::vector<Row> rows = drawnRows(b);
  ASSERT_EQ(rows.size(), 8u);
  const std::vector<std::string> expected = {"キオ", "前の行", "キョウカ", repeat("あ", 28), "", "い",
                                             repeat("う", 28), "うう"};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].text, expected[i]);
    EXPECT_EQ(rows[i].y, 76 + 33 * (14 - 8 + static_cast<int>(i)));  // the last row is the panel's 14th
  }
  EXPECT_EQ(rows[0].x, 40);  // names where the window has its name, text indented as its lines
  EXPECT_EQ(rows[1].x, 50);
}

TEST(Backlog, ADividerWithTheScenesNameStandsWhereEachSceneBegins) {
  for (Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(languageCode(language));
    StoryRun r;
    r.p.language = language;
    const bool english = language == Language::English;
    auto typeIn = [&](int scene, const char* line) {
      r.setMessages({line});
      r.p.scene = scene;
      r.p.speakerName = "";
      for (int i = 0; i < 200 && !r.p.waiting; ++i) r.typeFrame(0);
      r.typeFrame(0, true);
    };
    typeIn(2, english ? "One^C" : "一C");
    typeIn(2, english ? "Two^C" : "二C");
    typeIn(3, english ? "Three^C" : "三C");
    EXPECT_EQ(r.p.backlog.totalRows(), 5);
    std::vector<std::string> texts;
    for (const Row& row : drawnRows(r.p.backlog, language)) texts.push_back(row.text);
    const std::vector<std::string> expected =
        english ? std::vector<std::string>{"Stone Giants", "One", "Two", "Foes from the Sky", "Three"}
                : std::vector<std::string>{"石の巨人", "一", "二", "空からの敵", "三"};
    EXPECT_EQ(texts, expected);
  }
}

TEST(Backlog, EnglishLinesBreakWhereTheWindowBrokeThem) {
  StoryRun r;
  r.p.language = Language::English;
  r.setMessages({"Kyouka smiles and says that the first battle is only a small one, so there is nothing at all "
                 "to fear today.^C"});
  r.p.speakerName = "Kyouka";
  for (int i = 0; i < 400 && !r.p.waiting; ++i) r.typeFrame(0);
  ASSERT_TRUE(r.p.waiting);
  std::vector<std::string> window;
  for (int i = 0; i <= r.p.line; ++i) window.push_back(r.p.textLines[i]);
  ASSERT_GE(window.size(), 2u);  // the sentence wrapped
  const std::vector<Row> rows = drawnRows(r.p.backlog);
  ASSERT_EQ(rows.size(), window.size() + 1);
  EXPECT_EQ(rows[0].text, "Kyouka");
  for (size_t i = 0; i < window.size(); ++i) EXPECT_EQ(rows[i + 1].text, window[i]);
}

TEST(Backlog, OpensScrollsAndClosesByTheWheelThePageKeysAndARightClick) {
  StoryRun r;
  Backlog& b = r.p.backlog;
  EXPECT_FALSE(b.input(1, true, false, false));  // nothing typed yet: nothing to show
  for (int i = 0; i < 20; ++i) addEntry(b, "行");
  ASSERT_EQ(b.maxScroll(), 20 - kBacklogRows);
  struct Step {
    int wheel;
    bool pageUp, pageDown, right;
    bool shown;
    int scroll;
  } steps[] = {
      {-1, false, false, false, false, 0},  // the wheel down opens nothing
      {0, false, true, false, false, 0},    // nor does Page Down
      {1, false, false, false, true, 0},    // the wheel up opens it at the newest line
      {1, false, false, false, true, 3},    // three rows a notch
      {2, false, false, false, true, 6},    // never past the oldest
      {-1, false, false, false, true, 3},
      {-1, false, false, false, true, 0},   // down to the end ...
      {-1, false, false, false, false, 0},  // ... and past it closes
      {0, true, false, false, true, 0},     // Page Up opens it too
      {0, true, false, false, true, 6},     // a page up
      {0, false, true, false, true, 0},     // a page down, to the end
      {0, false, true, false, false, 0},    // Page Down at the bottom closes
      {1, false, false, false, true, 0},
      {1, false, false, false, true, 3},
      {0, false, false, true, false, 0},    // a right click closes it from anywhere
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "wheel " << s.wheel << " up " << s.pageUp << " down " << s.pageDown);
    EXPECT_EQ(b.input(s.wheel, s.pageUp, s.pageDown, s.right), s.shown);
    EXPECT_EQ(b.shown, s.shown);
    EXPECT_EQ(b.scroll, s.scroll);
  }
}

TEST(Backlog, OpenedMidSceneShowsTheLinesTypedSoFarAndTheSceneStandsStill) {
  StoryRun r;
  GameState& g = r.run.game();
  g.titleActive = 0;
  g.storyActive = 1;
  r.p.startScene(1);
  // Into the first line of the scene, part-way typed.
  for (int i = 0; i < 2000 && !(r.p.column >= 4 && !r.p.waiting); ++i) r.run.frames(1);
  ASSERT_GE(r.p.column, 4);
  const std::string typed = r.lineText(0), speaker = toUtf8(r.p.speakerName);
  ASSERT_FALSE(speaker.empty());
  headless::TurnWheel(1);
  headless::SetLogging(true);
  headless::ClearCalls();
  r.run.frames(1);
  headless::SetLogging(false);
  ASSERT_TRUE(r.p.backlog.shown);
  ASSERT_EQ(r.p.backlog.count, 1);
  EXPECT_EQ(name(*r.p.backlog.entry(0)), speaker);
  EXPECT_EQ(text(*r.p.backlog.entry(0)), typed);
  std::vector<std::string> drawn;
  for (const headless::Call& c : headless::Calls())
    if (c.op == headless::Op::Text) drawn.push_back(toUtf8(c.text.c_str()));
  // The panel's name and line; the window's own text under the panel is not drawn.
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), speaker), 1);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), typed), 1);

  // Frozen: no typing, no counting, no click and no Space reaches the scene.
  struct {
    int step, stepFrames, waitFrames, cursor, messageIndex;
  } before{r.p.step, r.p.stepFrames, r.p.waitFrames, r.p.cursor, r.p.messageIndex};
  for (int i = 0; i < 120; ++i) {
    headless::SetMouseButton(0, i % 2 == 0);
    headless::SetKey(KEY_SPACE, i > 60);
    r.run.frames(1);
  }
  headless::ReleaseAll();
  r.run.frames(1);
  EXPECT_EQ(r.p.step, before.step);
  EXPECT_EQ(r.p.stepFrames, before.stepFrames);
  EXPECT_EQ(r.p.waitFrames, before.waitFrames);
  EXPECT_EQ(r.p.cursor, before.cursor);
  EXPECT_EQ(r.p.messageIndex, before.messageIndex);
  EXPECT_EQ(r.lineText(0), typed);
  EXPECT_TRUE(g.storyActive);

  // The wheel down at the end closes it, and the scene goes on typing.
  headless::TurnWheel(-1);
  r.run.frames(1);
  EXPECT_FALSE(r.p.backlog.shown);
  r.run.frames(3);
  EXPECT_GT(r.p.cursor, before.cursor);
}

// The centre of a picture drawn at (x, y).
void clickPicture(HeadlessGame& run, int x, int y, int image) {
  int w = 0, h = 0;
  QueryImageSize(image, &w, &h);
  run.click(x + w / 2, y + h / 2);
}

// Runs frames until the scene is typing into its window; the wheel then opens the backlog over it.
void openBacklogAtTheFirstLine(HeadlessGame& run, int scene) {
  StoryPlayer& p = run.game().storyPlayer;
  headless::SetMouse(5, 5);
  for (int i = 0; i < 5000 && !(p.scene == scene && p.column >= 2); ++i) {
    headless::SetMouseButton(0, p.scene == 0 && i % 2 == 0);  // the crawl runs faster with the button
    run.frames(1);
  }
  headless::ReleaseAll();
  ASSERT_EQ(p.scene, scene);
  ASSERT_GE(p.column, 2);
  headless::TurnWheel(1);
  run.frames(1);
  ASSERT_TRUE(p.backlog.shown);
}

// Kyouka's farewell is told, and the player goes back to the title from the save window. A new game, or a loaded
// one, is not that game: its backlog holds only what was said since.
TEST(Backlog, ANewGameOrALoadedGameStartsWithAnEmptyBacklog) {
  struct Case { const char* how; bool load; int firstScene; } cases[] = {
      {"new game", false, 1},
      {"a save of stage 0 loaded", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    HeadlessGame run;
    ASSERT_TRUE(run.running);
    GameState& g = run.game();
    StoryPlayer& p = g.storyPlayer;
    takeSnapshot(g);
    ASSERT_TRUE(saveSlot(g, kSlotFiles[0]));  // the new game's stage start, as if stage 0 were cleared
    g.titleActive = 0;
    g.storyActive = 1;
    g.startBannerActive = 0;
    g.stage = 6;
    g.saveWindowActive = 1;
    p.startScene(17);
    headless::SetKey(KEY_SPACE, true);
    for (int i = 0; i < 5000 && g.storyActive; ++i) run.frames(1);
    headless::ReleaseAll();
    ASSERT_EQ(g.storyActive, 0);
    ASSERT_GT(p.backlog.count, 3);
    clickPicture(run, 30, 550, g.returnTitleButtonImage);
    ASSERT_EQ(g.titleActive, 1);
    if (c.load) {
      clickPicture(run, 277, 370, g.loadButtonImage);
      clickPicture(run, 563, 280, g.slotButtonImages[0]);
      ASSERT_EQ(g.saveWindowActive, 1);
      clickPicture(run, 610, 385, g.nextButtonImage);
    } else {
      clickPicture(run, 272, 300, g.storyButtonImage);
    }
    openBacklogAtTheFirstLine(run, c.firstScene);
    ASSERT_GE(p.backlog.count, 1);
    int earlier = 0;
    for (int age = 0; age < p.backlog.count; ++age) earlier += p.backlog.entry(age)->scene != c.firstScene;
    EXPECT_EQ(earlier, 0) << "entries of the game before, the oldest: " << text(*p.backlog.entry(p.backlog.count - 1));
  }
}

// How the player goes through a scene: reading (a click at each wait once it takes one), clicking all the time (each
// click shows the text up to the next wait, past any step code), or holding Space.
enum class Pace { Reading, Clicking, SpaceHeld };

struct Said {
  std::string name, text;
  bool operator==(const Said&) const = default;
};

// Plays the scene through the game's frame and returns its backlog, oldest first, as who said what: the window's
// breaks and spaces left out and one speaker's consecutive entries joined, since how the window split its pages
// differs with the pace.
std::vector<Said> playedBacklog(Language language, int scene, Pace pace) {
  StoryRun r;
  GameState& g = r.run.game();
  g.language = r.p.language = language;
  g.titleActive = g.startBannerActive = 0;
  g.storyActive = 1;
  r.p.loadMissingImages();
  r.p.startScene(scene);
  headless::SetKey(KEY_SPACE, pace == Pace::SpaceHeld);
  bool pressed = false;
  for (int i = 0; i < 20000 && r.p.running; ++i) {
    const bool press = pace == Pace::Clicking ? !pressed : pace == Pace::Reading && !pressed && r.p.waiting &&
                                                                r.p.waitFrames >= 10;
    headless::SetMouseButton(0, press);
    pressed = press;
    r.run.frames(1);
  }
  headless::ReleaseAll();
  EXPECT_FALSE(r.p.running);
  std::vector<Said> said;
  const Backlog& b = r.p.backlog;
  for (int age = b.count - 1; age >= 0; --age) {
    std::string words;
    for (const char* c = b.entry(age)->text; *c; ++c)
      if (*c != '\n' && *c != ' ') words += *c;
    const std::string who = toUtf8(b.entry(age)->name);
    if (!said.empty() && said.back().name == who) said.back().text += words;
    else said.push_back({who, words});
  }
  for (Said& s : said) s.text = toUtf8(s.text.c_str());
  return said;
}

// However fast a scene is shown, the backlog files each line under the one who says it, as it does when the scene is
// read line by line. The ending's lines run on past a step code into the next speaker's: the King's words with
// Kio's answer below them, Kyouka's last words into the narration (across the fade that clears the window), Kio's
// slang reply into Kyouka's shout (across his dash that clears it).
TEST(Backlog, EveryLineIsFiledUnderItsSpeakerHoweverFastItWasShown) {
  for (Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    // The words of a line of the ending up to its first code, as played back.
    const bool english = language == Language::English;
    auto words = [&](int slot) {
      const std::string line = english ? storyLine(language, 18, slot) : toUtf8(storyLine(language, 18, slot));
      std::string out;
      for (char c : line) {
        if (english ? c == kCodeMarker : std::string("@BCES").find(c) != std::string::npos) break;
        if (c != ' ') out += c;
      }
      return out;
    };
    const std::string kioFirst = words(0), kioAnswer = words(10), narration = words(25);
    ASSERT_TRUE(kioFirst.size() > 6 && kioAnswer.size() > 6 && narration.size() > 6);
    for (int scene : {18, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17}) {
      SCOPED_TRACE(testing::Message() << "scene " << scene);
      const std::vector<Said> read = playedBacklog(language, scene, Pace::Reading);
      if (scene == 18) {
        auto saying = [&](const std::string& w) -> const Said* {
          for (const Said& s : read)
            if (s.text.find(w) != std::string::npos) return &s;
          return nullptr;
        };
        ASSERT_TRUE(saying(kioFirst) && saying(kioAnswer) && saying(narration))
            << kioFirst << " / " << kioAnswer << " / " << narration;
        EXPECT_EQ(saying(kioAnswer)->name, saying(kioFirst)->name);
        EXPECT_EQ(saying(narration)->name, "");
      }
      for (Pace pace : {Pace::Clicking, Pace::SpaceHeld}) {
        SCOPED_TRACE(pace == Pace::Clicking ? "clicking" : "Space held");
        const std::vector<Said> hurried = playedBacklog(language, scene, pace);
        for (size_t i = 0; i < std::max(read.size(), hurried.size()); ++i) {
          const Said none{"(none)", ""};
          const Said& a = i < read.size() ? read[i] : none;
          const Said& h = i < hurried.size() ? hurried[i] : none;
          ASSERT_TRUE(h == a) << "entry " << i << ": [" << h.name << "] " << h.text << "\n  read: [" << a.name
                              << "] " << a.text;
        }
      }
    }
  }
}

}  // namespace
