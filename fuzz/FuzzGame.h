#pragma once
// One headless game for a fuzz target, started once in a private working folder. The game reads and
// writes its files by relative paths, so each input runs inside that folder and libFuzzer's own work (seeds,
// new inputs, crash files, all given by relative paths) stays in the folder it was started in. The folder is
// removed when the fuzzer exits.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/GameState.h"
#include "app/Program.h"
#include "platform/PlatformHeadless.h"

// The folder's name lives in a plain buffer, never destroyed, so the removal at exit can still read it. It lies in
// memory where the machine has a folder there: the game flushes every file it writes to the disk, and on a disk
// those flushes would set the fuzzer's pace.
inline const char* fuzzFolder() {
  static char name[256];
  if (!name[0]) {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::snprintf(name, sizeof name, "%s/kelmora-fuzz-%d", base.c_str(), static_cast<int>(getpid()));
    std::filesystem::create_directories(name);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(fuzzFolder(), ec);
    });
  }
  return name;
}

// While it lives, the process works in the fuzz folder; then back where it was.
struct InFuzzFolder {
  int previous = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  InFuzzFolder() {
    if (::chdir(fuzzFolder()) != 0) std::abort();
  }
  ~InFuzzFolder() {
    if (previous >= 0 && ::fchdir(previous) != 0) std::abort();
    if (previous >= 0) ::close(previous);
  }
  InFuzzFolder(const InFuzzFolder&) = delete;
  InFuzzFolder& operator=(const InFuzzFolder&) = delete;
};

// Call inside an InFuzzFolder.
inline Program& fuzzProgram() {
  static Program program = [] {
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
