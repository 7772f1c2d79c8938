#pragma once
// One headless game for a fuzz target, started once in a private working folder.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameState.h"
#include "app/Program.h"
#include "platform/PlatformHeadless.h"

inline Program& fuzzProgram() {
  static Program program = [] {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("kelmora-fuzz-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    headless::Options options;
    headless::UseHeadless(options);
    Program p;
    startProgram(p);
    return p;
  }();
  return program;
}

inline void writeWhole(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(name, "wb");
  if (!f) return;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}
