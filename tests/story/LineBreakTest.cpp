// Japanese line breaking as the player reads it: every scene is played through the real typewriter, one unit a
// frame with a click at each wait, and every window line it produces is checked against the typesetting rules.
// A line never starts with closing punctuation or a small kana, a line that the window wrapped by itself never
// starts with an ellipsis either (a new page or an '@' break may: that is a new utterance), no line ends with an
// opening bracket, and a wrap never leaves an empty line or a wait icon alone at the start of one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/SceneLines.h"
#include "tests/story/StoryFixture.h"

namespace {

enum class Start { Page, Break, Wrap };

struct WindowLine {
  std::string sjis;  // as typed into the window
  Start start;
  int slot;          // message slot the line began in
};

const char* const kNeverStart[] = {"、", "。", "，", "．", "！", "？", "」", "』", "）", "】", "〕", "〉", "》",
                                   "］", "｝", "’", "”", "ー", "・", "：", "；", "ゝ", "ゞ", "ヽ", "ヾ", "々",
                                   "〜", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ",
                                   "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ"};
const char* const kNotAfterWrap[] = {"…", "‥"};
const char* const kNeverEnd[] = {"「", "『", "（", "【", "〔", "〈", "《", "［", "｛", "‘", "“"};

// First and last character of a UTF-8 line.
std::string firstChar(const std::string& s) {
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(0, n);
}
std::string lastChar(const std::string& s) {
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return s.substr(i);
}

template <size_t N>
bool oneOf(const std::string& c, const char* const (&set)[N]) {
  for (const char* s : set) {
    if (c == s) return true;
  }
  return false;
}

bool windowBlank(const StoryPlayer& p) {
  return p.line == 0 && p.column == 0 && p.textLines[0][0] == 0 && p.textLines[1][0] == 0 &&
         p.textLines[2][0] == 0;
}

// The window's lines as they appear, followed frame by frame. Around each frame the caller notes where the
// typewriter stood; one unit a frame is fed at most, since clicks only ever end waits.
struct Transcript {
  std::vector<WindowLine> lines{{"", Start::Page, 0}};
  std::vector<std::string> faults;
  int slot = 0, cursor = 0;
  bool waited = false;
  unsigned char unit = 0;
  const char* text = "";

  void before(const StoryPlayer& p) {
    slot = p.messageIndex;
    cursor = p.cursor;
    waited = p.waiting;
    text = slot < kMessageSlots ? p.messages[slot] : "";
    unit = static_cast<unsigned char>(text[cursor]);
  }

  // False when the record no longer matches the window.
  bool after(const StoryPlayer& p, const std::string& where) {
    if (!waited && (p.messageIndex != slot || p.cursor != cursor)) {
      if (unit == '@') {
        lines.push_back({"", Start::Break, p.messageIndex});
      } else if (unit == 'B' || unit == 'C' || unit == 'E') {
        if (lines.back().sjis.empty()) {
          faults.push_back(where + " slot " + std::to_string(slot) + ": the wait icon stands alone on an empty line");
        }
      } else if (unit != 'S' && unit != 0) {
        lines.back().sjis.append(text + cursor, 2);
        if (p.column == 0) lines.push_back({"", Start::Wrap, p.messageIndex});
      }
    }
    if (windowBlank(p)) {
      if (lines.back().sjis.empty()) {
        lines.back().start = Start::Page;
        lines.back().slot = p.messageIndex;
      } else {
        lines.push_back({"", Start::Page, p.messageIndex});
      }
    }
    return std::string(p.textLines[p.line]) == lines.back().sjis;
  }

  void judge(const std::string& where) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const WindowLine& l = lines[i];
      const std::string at = where + " slot " + std::to_string(l.slot) + ": ";
      if (l.sjis.empty()) {
        // A full line followed by a break shows an empty line.
        if (l.start == Start::Wrap && i + 1 < lines.size() && lines[i + 1].start == Start::Break) {
          faults.push_back(at + "a full line and a break leave an empty line");
        }
        continue;
      }
      const std::string utf8 = toUtf8(l.sjis.c_str());
      const std::string first = firstChar(utf8), last = lastChar(utf8);
      if (oneOf(first, kNeverStart) || (l.start == Start::Wrap && oneOf(first, kNotAfterWrap))) {
        faults.push_back(at + "a line starts with " + first + ": \"" + utf8 + "\"");
      }
      if (oneOf(last, kNeverEnd)) faults.push_back(at + "a line ends with " + last + ": \"" + utf8 + "\"");
    }
  }
};

TEST(LineBreaks, EveryWindowLineOfEverySceneFollowsJapaneseTypesetting) {
  StoryRun r;
  StoryPlayer& p = r.p;
  p.loadMissingImages();
  int linesSeen = 0;
  for (int scene = 1; scene <= 18; ++scene) {
    if (sceneLineCount(scene) == 0) continue;
    const std::string where = "scene " + std::to_string(scene);
    p.startScene(scene);
    Transcript t;
    bool pressed = false;
    for (int frame = 0; p.running && frame < 40000; ++frame) {
      const bool press = !pressed && p.waiting && p.waitFrames >= 10;
      headless::SetMouseButton(0, press);
      pressed = press;
      t.before(p);
      r.frame();
      // The record must follow the window exactly, or the rules would judge lines nobody saw.
      ASSERT_TRUE(t.after(p, where)) << where << " slot " << p.messageIndex << ": lost track of the window at \""
                                     << toUtf8(p.textLines[p.line]) << "\"";
    }
    headless::SetMouseButton(0, false);
    EXPECT_FALSE(p.running) << where << " did not end";
    t.judge(where);
    for (const std::string& f : t.faults) ADD_FAILURE() << f;
    for (const WindowLine& l : t.lines) linesSeen += !l.sjis.empty();
  }
  // Every scene was read: far more window lines than scenes.
  EXPECT_GT(linesSeen, 200);
}

// The rules on made-up lines, so that a check which finds nothing in the scenes is known to look.
TEST(LineBreaks, EachKindOfBadBreakIsCaught) {
  std::string full;
  for (int i = 0; i < 28; ++i) full += "あ";
  const struct {
    std::string utf8;
    size_t faults;
  } cases[] = {
      {full + "。E", 1},           // the full stop wraps onto a line of its own
      {full + "っE", 1},           // a small kana after the wrap
      {full + "……E", 1},          // an ellipsis after the wrap
      {"……。@……うん。E", 0},     // on a new page and after a break an ellipsis opens the utterance
      {full + "BいE", 1},          // the wait icon alone on an empty line
      {full + "@いE", 1},          // a full line and a break leave an empty line
      {"あいう「@えお」E", 1},      // an opening bracket ends a line
      {"あいう、えお。Bかき。E", 0},
  };
  StoryRun r;
  for (const auto& c : cases) {
    r.setMessages({c.utf8.c_str()});
    Transcript t;
    bool pressed = false;
    for (int frame = 0; frame < 200 && r.p.messageIndex == 0; ++frame) {
      const bool press = !pressed && r.p.waiting && r.p.waitFrames >= 10;
      pressed = press;
      t.before(r.p);
      r.typeFrame(press ? 1 : 0);
      ASSERT_TRUE(t.after(r.p, "case")) << c.utf8;
    }
    t.judge("case");
    EXPECT_EQ(t.faults.size(), c.faults) << c.utf8;
  }
}

}  // namespace
