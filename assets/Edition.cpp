/*
 * Swaps a date/ path for its date/en/ twin when that file exists, and otherwise keeps the shared
 * one: date/a.png becomes date/en/a.png only for English.
 */
#include "assets/Edition.h"

#include <cstring>

#include "platform/Platform.h"

std::string editionPath(Language language, const char* path) {
  if (language != Language::English || std::strncmp(path, "date/", 5) != 0) return path;
  const std::string english = std::string("date/en/") + (path + 5);
  return FileExists(english.c_str()) ? english : path;
}

int loadEditionImage(Language language, const char* path) {
  if (language != Language::English) return LoadImageFile(path, 0);
  return LoadImageFile(editionPath(language, path).c_str(), 0);
}
