#pragma once
// `cmake --install` of this build into a scratch DESTDIR, for the tests of the installed game.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace install {

namespace fs = std::filesystem;

inline std::string run(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  int rc = pclose(pipe);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

// The regular files under a folder, by their paths relative to it.
inline std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) names.insert(fs::relative(e.path(), root).string());
  return names;
}

constexpr const char* kPrefix = "/opt/kelmora";

struct Tree {
  fs::path destdir;   // the staging root
  fs::path prefix;    // destdir + kPrefix
  std::string log;
  int status = -1;

  explicit Tree(const std::string& name) {
    destdir = fs::temp_directory_path() / ("kelmora-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(destdir);
    fs::create_directories(destdir);
    prefix = destdir / fs::path(kPrefix).relative_path();
    log = run("DESTDIR='" + destdir.string() + "' timeout 120 cmake --install '" KELMORA_BUILD_DIR "' --prefix " +
                  kPrefix + " 2>&1",
              &status);
  }
  ~Tree() {
    std::error_code ec;
    fs::remove_all(destdir, ec);
  }
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
};

}  // namespace install
