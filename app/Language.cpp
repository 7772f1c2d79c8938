/*
 * Picks the edition from the player's setting or, failing that, from environment values handed
 * down as plain strings, so the rule itself never reads the environment.
 */
#include "app/Language.h"

#include <cstdlib>
#include <cstring>

namespace {

bool given(const char* value) { return value && *value; }

// The language part of a locale name: "ja" of "ja_JP.UTF-8", "C" of "C.UTF-8".
bool languageIs(const char* locale, const char* language) {
  const size_t n = std::strcspn(locale, "_.@");
  // The length check keeps a longer name such as "jam" from passing for "ja".
  return std::strlen(language) == n && std::strncmp(locale, language, n) == 0;
}

}  // namespace

Language chooseLanguage(const char* kelmoraLang, const char* lcAll, const char* lcMessages, const char* lang) {
  if (given(kelmoraLang)) {
    if (std::strcmp(kelmoraLang, "en") == 0) return Language::English;
    if (std::strcmp(kelmoraLang, "ja") == 0) return Language::Japanese;
  }
  // An empty variable counts as unset: LC_ALL "" with LANG "en_US.UTF-8" reads LANG and gives
  // English.
  const char* locale = given(lcAll) ? lcAll : given(lcMessages) ? lcMessages : given(lang) ? lang : nullptr;
  // A value such as ".UTF-8" has no language part and counts as no locale.
  if (!locale || std::strcspn(locale, "_.@") == 0) return Language::Japanese;
  if (languageIs(locale, "ja") || languageIs(locale, "C") || languageIs(locale, "POSIX")) return Language::Japanese;
  return Language::English;
}

Language languageFromEnvironment() {
  return chooseLanguage(std::getenv("KELMORA_LANG"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                        std::getenv("LANG"));
}

Language chosenLanguage(int choice) {
  if (choice == kLanguageJapanese) return Language::Japanese;
  if (choice == kLanguageEnglish) return Language::English;
  return languageFromEnvironment();
}

const char* languageCode(Language language) { return language == Language::English ? "en" : "ja"; }
