// The one Shift-JIS converter: what does not convert is left out, both ways, and the rest is kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/ShiftJis.h"

namespace {

TEST(ShiftJis, LeavesOutWhatDoesNotConvertAndKeepsTheRest) {
  struct Case {
    const char* sjis;
    const char* utf8;
  } toUtf8Cases[] = {
      {"\x82\xa0", "あ"},
      {"\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", "ＭＳ Ｐゴシック"},
      {"\xb1", "ｱ"},            // a half-width katakana: one byte, three in UTF-8
      {"AB\x83", "AB"},         // a lead byte cut off at the end
      {"A\xff" "B", "AB"},      // a byte that is no character
      {"\x82\xa0\x82", "あ"},
      {"", ""},
  };
  std::string reused = "left over from before";
  for (const Case& c : toUtf8Cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(toUtf8(c.sjis), c.utf8);
    toUtf8(c.sjis, std::char_traits<char>::length(c.sjis), reused);
    EXPECT_EQ(reused, c.utf8);
  }
  // A length short of the string ends there, even inside a pair.
  toUtf8("\x82\xa0\x82\xa2", 3, reused);
  EXPECT_EQ(reused, "あ");

  struct Back {
    const char* utf8;
    const char* sjis;
  } toShiftJisCases[] = {
      {"キオ", "\x83\x4c\x83\x49"},
      {"a\xc3\xa9z", "az"},       // é: no such character in code page 932
      {"a\xe3\x81", "a"},         // a character cut off at the end
      {"a\x80z", "az"},           // a byte that starts no character
  };
  for (const Back& c : toShiftJisCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(toShiftJis(c.utf8), c.sjis);
  }
  EXPECT_EQ(toShiftJis(nullptr), "");
  EXPECT_EQ(toUtf8(nullptr), "");
}

}  // namespace
