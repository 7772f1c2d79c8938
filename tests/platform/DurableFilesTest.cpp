// A file the game has written is on the disk under its name before the write counts as done: its bytes are
// flushed, and after the rename its folder is, so a power cut cannot bring back the old file or lose the new one.
// Every fsync of this program is watched here (the test binary's own fsync stands in for the C library's).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "menus/Config.h"
#include "menus/SaveFile.h"
#include "menus/Settings.h"
#include "platform/WindowMemory.h"
#include "stage/Snapshot.h"
#include "tests/support/HeadlessGame.h"

namespace fs = std::filesystem;

namespace {

// One fsync: of a file (its inode and size) or of a folder (its path and what its names pointed at then).
struct Flush {
  bool folder = false;
  ino_t inode = 0;
  off_t size = 0;
  std::string path;
  std::map<std::string, ino_t> names;
};

std::vector<Flush>* watched = nullptr;

void record(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return;
  Flush f;
  f.folder = S_ISDIR(st.st_mode);
  f.inode = st.st_ino;
  f.size = st.st_size;
  if (f.folder) {
    char path[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    if (n > 0) f.path.assign(path, static_cast<size_t>(n));
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(f.path, ec)) {
      struct stat entry;
      if (lstat(e.path().c_str(), &entry) == 0) f.names[e.path().filename().string()] = entry.st_ino;
    }
  }
  watched->push_back(f);
}

} // namespace

extern "C" int fsync(int fd) {
  if (watched) record(fd);
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

// The flushes one write made, and whether they make the file at path durable: its bytes first, then its name.
struct Watch {
  std::vector<Flush> flushes;
  explicit Watch(const std::function<void()>& write) {
    watched = &flushes;
    write();
    watched = nullptr;
  }
  ~Watch() { watched = nullptr; }
  std::string durable(const fs::path& path) const {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "no file";
    size_t bytes = flushes.size();
    for (size_t i = 0; i < flushes.size() && bytes == flushes.size(); ++i)
      if (!flushes[i].folder && flushes[i].inode == st.st_ino && flushes[i].size == st.st_size) bytes = i;
    if (bytes == flushes.size()) return "its bytes were never flushed";
    return named(path, bytes + 1) ? "" : "its folder was not flushed after the rename";
  }
  // Whether a flush from `from` on was of the folder holding path, with path's name in it.
  bool named(const fs::path& path, size_t from = 0) const {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    const std::string folder = fs::canonical(path).parent_path().string();
    for (size_t i = from; i < flushes.size(); ++i) {
      const Flush& f = flushes[i];
      auto name = f.names.find(path.filename().string());
      if (f.folder && f.path == folder && name != f.names.end() && name->second == st.st_ino) return true;
    }
    return false;
  }
};

TEST(DurableFiles, EveryFileTheGameWritesIsFlushedAndSoIsItsFolderAfterTheRename) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  takeSnapshot(g);
  auto shot = [&]() -> fs::path {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("screenshots", ec)) return e.path();
    return {};
  };
  struct Case {
    const char* what;
    std::function<void()> write;
    std::function<fs::path()> file;
  } cases[] = {
      {"a save", [&] { saveSlot(g, "SAVEDATA3.DAT"); }, [] { return fs::path("SAVEDATA3.DAT"); }},
      {"the settings", [&] { writeConfig(g, "CONFIG.DAT"); }, [] { return fs::path("CONFIG.DAT"); }},
      {"the game's own settings", [&] { writeSettings(g, kSettingsFile); }, [] { return fs::path(kSettingsFile); }},
      {"the window file", [] { writeWindowFile(WindowPlacement{900, 700, true, 40, 30, false}); },
       [] { return fs::path(kWindowFile); }},
      {"a screenshot",
       [&] {
         headless::SetKey(KEY_F12, true);
         run.frames(2);
         headless::SetKey(KEY_F12, false);
       },
       shot},
  };
  for (const Case& c : cases) {
    Watch watch(c.write);
    EXPECT_EQ(watch.durable(c.file()), "") << c.what;
    // The first shot makes the folder too, and a folder's name is lost like a file's.
    if (c.file().parent_path() == "screenshots") {
      EXPECT_TRUE(watch.named("screenshots")) << "the new screenshots folder";
    }
  }
}

} // namespace
