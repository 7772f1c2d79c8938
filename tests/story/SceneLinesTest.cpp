// The lines of every scene: their counts, the codes each carries for the steps of its scene, their Shift-JIS form
// and that the story font can draw every character.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>

#include "story/SceneLines.h"
#include "story/StoryPlayer.h"

namespace {

std::string iconvText(const char* from, const char* to, const std::string& text, bool* ok) {
  iconv_t cd = iconv_open(to, from);
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  *ok = iconv(cd, &in, &inLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && inLeft == 0;
  iconv_close(cd);
  out.resize(out.size() - dstLeft);
  return out;
}

bool isCode(unsigned char c) { return c == '@' || c == 'B' || c == 'C' || c == 'E' || c == 'S'; }

// Code points of a UTF-8 line, without the five codes.
std::vector<FcChar32> characters(const char* utf8) {
  std::vector<FcChar32> out;
  for (const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8); *s;) {
    if (isCode(*s)) {
      ++s;
      continue;
    }
    FcChar32 c = 0;
    const int n = FcUtf8ToUcs4(s, &c, static_cast<int>(std::strlen(reinterpret_cast<const char*>(s))));
    if (n <= 0) {
      ADD_FAILURE() << "broken UTF-8 in " << utf8;
      break;
    }
    out.push_back(c);
    s += n;
  }
  return out;
}

const int kLineCounts[19] = {0, 13, 12, 11, 9, 8, 4, 8, 14, 0, 0, 6, 13, 7, 14, 6, 10, 15, 37};

TEST(SceneLines, EverySceneHasItsLinesAndEAfterThem) {
  for (int scene = 0; scene < 25; ++scene) {
    const int count = scene < 19 ? kLineCounts[scene] : 0;
    EXPECT_EQ(sceneLineCount(scene), count) << scene;
    for (int i = count; i < kMessageSlots; ++i) ASSERT_STREQ(sceneLine(scene, i), "E") << scene << " " << i;
  }
}

TEST(SceneLines, EveryLineIsFullWidthShiftJisThatConvertsBackUnchanged) {
  for (int scene = 0; scene < 19; ++scene) {
    for (int i = 0; i < sceneLineCount(scene); ++i) {
      const std::string utf8 = sceneLineUtf8(scene, i);
      const std::string sjis = sceneLine(scene, i);
      bool ok = false;
      EXPECT_EQ(iconvText("UTF-8", "CP932", utf8, &ok), sjis) << utf8;
      EXPECT_TRUE(ok) << utf8;
      EXPECT_EQ(iconvText("CP932", "UTF-8", sjis, &ok), utf8);
      EXPECT_TRUE(ok) << utf8;
      EXPECT_LT(sjis.size(), 200u) << utf8;
      // Besides the codes, only two-byte characters: a lead byte and a second byte.
      for (size_t k = 0; k < sjis.size();) {
        const unsigned char c = static_cast<unsigned char>(sjis[k]);
        if (isCode(c)) {
          ++k;
          continue;
        }
        const bool lead = (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
        ASSERT_TRUE(lead) << "scene " << scene << " line " << i << " byte " << k << ": " << utf8;
        ASSERT_LT(k + 1, sjis.size()) << utf8;
        const unsigned char t = static_cast<unsigned char>(sjis[k + 1]);
        ASSERT_TRUE((t >= 0x40 && t <= 0x7e) || (t >= 0x80 && t <= 0xfc)) << utf8;
        k += 2;
      }
      // Each line ends its step ('S') or the scene ('E'), or pauses into the next slot.
      const std::string ending = utf8.substr(utf8.size() - 2);
      EXPECT_TRUE(utf8.back() == 'S' || utf8.back() == 'E' || utf8.back() == 'C' || ending == "B@") << utf8;
    }
  }
}

TEST(SceneLines, TheStoryFontHasEveryCharacter) {
  ASSERT_TRUE(FcInit());
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAPGothic"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  ASSERT_NE(match, nullptr);
  FcChar8* family = nullptr;
  ASSERT_EQ(FcPatternGetString(match, FC_FAMILY, 0, &family), FcResultMatch);
  EXPECT_STREQ(reinterpret_cast<const char*>(family), "IPAPGothic");
  FcCharSet* charset = nullptr;
  ASSERT_EQ(FcPatternGetCharSet(match, FC_CHARSET, 0, &charset), FcResultMatch);
  int checked = 0;
  auto check = [&](const char* text) {
    for (FcChar32 c : characters(text)) {
      EXPECT_TRUE(FcCharSetHasChar(charset, c)) << "U+" << std::hex << c << " in " << text;
      ++checked;
    }
  };
  for (int scene = 0; scene < 19; ++scene) {
    for (int i = 0; i < sceneLineCount(scene); ++i) check(sceneLineUtf8(scene, i));
  }
  for (const char* name : {"キオ", "キョウカ", "王様", "しけんはんいここまで", "テト"}) check(name);
  EXPECT_GT(checked, 3000);
  FcPatternDestroy(match);
  FcPatternDestroy(pattern);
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
TEST(SceneLines, EveryLineCarriesTheCodesOfItsSteps) {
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

}  // namespace
