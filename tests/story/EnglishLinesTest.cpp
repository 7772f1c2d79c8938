// The English lines: one for every Japanese line, printable single-byte text with marked codes, the Japanese line's
// step structure, and glyphs the Latin story font has.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "story/EnglishLines.h"
#include "story/SceneLines.h"
#include "story/StoryPlayer.h"

namespace {

// The codes that shape the dialogue steps, in order: S, E, C, B, "B@" and "BS". A plain '@' is only a line break
// and each edition places its own.
std::vector<std::string> structure(const std::string& codes) {
  std::vector<std::string> out;
  for (size_t i = 0; i < codes.size(); ++i) {
    const char c = codes[i];
    if (c == '@') continue;
    if (c == 'B' && i + 1 < codes.size() && (codes[i + 1] == '@' || codes[i + 1] == 'S')) {
      out.push_back(std::string("B") + codes[i + 1]);
      if (codes[i + 1] == '@') ++i;  // "BS" keeps its S: it still ends a step
      continue;
    }
    out.emplace_back(1, c);
  }
  return out;
}

std::string japaneseCodes(const char* utf8) {
  std::string codes;
  for (const char* s = utf8; *s; ++s) {
    if (std::strchr("@BCES", *s)) codes += *s;
  }
  return codes;
}

std::string englishCodes(const char* line) {
  std::string codes;
  for (const char* s = line; *s; ++s) {
    if (*s == kCodeMarker && s[1]) codes += *++s;
  }
  return codes;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += p + " ";
  return out;
}

TEST(EnglishLines, EveryJapaneseLineHasAnEnglishOneAndTheSlotsAfterEndTheStep) {
  for (int scene = 0; scene < 25; ++scene) {
    EXPECT_EQ(englishLineCount(scene), sceneLineCount(scene)) << scene;
    for (int i = englishLineCount(scene); i < kMessageSlots; ++i) {
      ASSERT_STREQ(englishLine(scene, i), "^E") << scene << " " << i;
      ASSERT_STREQ(storyLine(Language::English, scene, i), "^E");
    }
    for (int i = 0; i < kMessageSlots; ++i) {
      ASSERT_STREQ(storyLine(Language::Japanese, scene, i), sceneLine(scene, i));
    }
  }
}

TEST(EnglishLines, AreSingleBytePrintableTextWhoseMarkerOnlyIntroducesCodes) {
  for (int scene = 0; scene < 19; ++scene) {
    for (int i = 0; i < englishLineCount(scene); ++i) {
      const std::string line = englishLine(scene, i);
      EXPECT_LT(line.size(), 200u) << line;
      for (size_t k = 0; k < line.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(line[k]);
        // Backslash and tilde are other characters in the code page the text is drawn through.
        ASSERT_TRUE(c >= 0x20 && c < 0x7f && c != '\\' && c != '~') << "byte " << k << " of " << line;
        if (c == kCodeMarker) {
          ASSERT_LT(k + 1, line.size()) << line;
          ASSERT_NE(std::strchr("@BCES", line[k + 1]), nullptr) << line;
          ++k;
        }
      }
      // Each line ends its step or the scene, or pauses into the next slot.
      const std::string codes = englishCodes(line.c_str());
      ASSERT_FALSE(codes.empty()) << line;
      const std::string tail = line.substr(line.size() - 2);
      EXPECT_TRUE(tail == "^S" || tail == "^E" || tail == "^C" || line.substr(line.size() - 4) == "^B^@") << line;
    }
  }
}

TEST(EnglishLines, KeepTheStepStructureOfTheJapaneseLines) {
  for (int scene = 0; scene < 19; ++scene) {
    for (int i = 0; i < englishLineCount(scene); ++i) {
      const std::vector<std::string> ja = structure(japaneseCodes(sceneLineUtf8(scene, i)));
      const std::vector<std::string> en = structure(englishCodes(englishLine(scene, i)));
      EXPECT_EQ(joined(en), joined(ja)) << "scene " << scene << " line " << i << ": " << englishLine(scene, i);
    }
  }
  // The comparison itself: breaks are free, "B@" and "BS" are not plain waits.
  EXPECT_EQ(joined(structure("B@C@S")), joined(structure("B@CS")));
  EXPECT_NE(joined(structure("B@CS")), joined(structure("BCS")));
  EXPECT_NE(joined(structure("BSCS")), joined(structure("BCS")));
}

TEST(EnglishLines, TheLatinStoryFontHasEveryCharacter) {
  ASSERT_TRUE(FcInit());
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kEnglishFontFace));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  ASSERT_NE(match, nullptr);
  FcChar8* family = nullptr;
  ASSERT_EQ(FcPatternGetString(match, FC_FAMILY, 0, &family), FcResultMatch);
  EXPECT_STREQ(reinterpret_cast<const char*>(family), kEnglishFontFace);
  FcCharSet* charset = nullptr;
  ASSERT_EQ(FcPatternGetCharSet(match, FC_CHARSET, 0, &charset), FcResultMatch);
  auto check = [&](const char* text) {
    for (const char* s = text; *s; ++s) {
      if (*s == kCodeMarker && s[1]) {
        ++s;
        continue;
      }
      EXPECT_TRUE(FcCharSetHasChar(charset, static_cast<unsigned char>(*s))) << "'" << *s << "' in " << text;
    }
  };
  for (int scene = 0; scene < 19; ++scene) {
    for (int i = 0; i < englishLineCount(scene); ++i) check(englishLine(scene, i));
  }
  for (int name = 0; name < 7; ++name) check(englishSpeaker(name));
  FcPatternDestroy(match);
  FcPatternDestroy(pattern);
}

}  // namespace
