#pragma once
// Pictures of the player's edition: the English edition's own pictures with words lie under date/en/ with the
// same names as the Japanese ones under date/; every picture without an English variant is shared.
#include <string>

#include "app/Language.h"

// The path to load for `path` (a "date/..." path) in that edition.
std::string editionPath(Language language, const char* path);
int loadEditionImage(Language language, const char* path);
