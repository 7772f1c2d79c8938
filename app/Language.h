#pragma once
// The edition the player reads: Japanese, the default, or English. Chosen at start-up from the environment, the
// way Linux programs follow the locale; KELMORA_LANG=en or ja overrides it, and the player's own choice in the
// reading settings overrides both until it is set back to "as the system".

enum class Language : unsigned char { Japanese, English };

// The choice from the four variables' values (nullptr for an unset one): KELMORA_LANG when it is "en" or "ja";
// otherwise the first of LC_ALL, LC_MESSAGES, LANG that is set and not empty, where a Japanese locale, C, POSIX or
// none at all gives Japanese and any other language English.
Language chooseLanguage(const char* kelmoraLang, const char* lcAll, const char* lcMessages, const char* lang);
// The same from the program's environment.
Language languageFromEnvironment();
enum LanguageChoice { kLanguageSystem, kLanguageJapanese, kLanguageEnglish };
// The edition for the player's choice, the environment deciding for kLanguageSystem (and anything unknown).
Language chosenLanguage(int choice);

// "ja" or "en", for dumps.
const char* languageCode(Language language);
