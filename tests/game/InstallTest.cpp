// The installed tree: game, data, icons, menu entry and the launcher that gives every player a folder of their
// own. The game is started only where it cannot open a window, so it exits at once after the launcher's work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/game/InstallTree.h"

namespace {

namespace fs = std::filesystem;
using install::filesUnder;
using install::run;

const install::Tree& tree() {
  static install::Tree t("install");
  return t;
}

bool executable(const fs::path& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR);
}

// Width and height from a PNG's header.
bool pngSize(const fs::path& p, int& w, int& h) {
  std::ifstream in(p, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return false;
  w = head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19];
  h = head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23];
  return true;
}

// Runs the installed launcher with only the given environment (no display), in at most 20 seconds.
int launch(const std::string& environment) {
  int status = -1;
  run("env -i PATH=/usr/bin:/bin " + environment + " timeout 20 '" + (tree().prefix / "bin/kelmora").string() +
          "' >/dev/null 2>&1",
      &status);
  return status;
}

TEST(Install, PutsTheGameItsDataIconsAndMenuEntryUnderThePrefix) {
  const install::Tree& t = tree();
  ASSERT_EQ(t.status, 0) << t.log;
  EXPECT_TRUE(executable(t.prefix / "bin/kelmora"));
  EXPECT_TRUE(executable(t.prefix / "libexec/kelmora/kelmora"));

  std::set<std::string> generated = filesUnder(KELMORA_DATA_DIR);
  generated.erase(".generated");
  ASSERT_GT(generated.size(), 100u);
  EXPECT_EQ(filesUnder(t.prefix / "share/kelmora/date"), generated);

  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(t.prefix / "share/icons/hicolor" / name / "apps/kelmora.png", w, h)) << name;
    EXPECT_EQ(w, size);
    EXPECT_EQ(h, size);
  }

  fs::path entry = t.prefix / "share/applications/kelmora.desktop";
  ASSERT_TRUE(fs::exists(entry));
  int status = -1;
  std::string complaints = run("desktop-file-validate '" + entry.string() + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << complaints;
  EXPECT_EQ(complaints, "");
  std::ifstream in(entry);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nExec=kelmora\n"), std::string::npos);
  EXPECT_NE(text.find("\nIcon=kelmora\n"), std::string::npos);
  EXPECT_NE(text.find("\nName=Kelmora\n"), std::string::npos);
}

TEST(Install, TheLauncherMakesThePlayersFolderWithALinkToTheInstalledData) {
  const install::Tree& t = tree();
  ASSERT_EQ(t.status, 0) << t.log;
  fs::path data = t.prefix / "share/kelmora/date";

  // No XDG_DATA_HOME: ~/.local/share/kelmora. No display: the game cannot start and exits with -1.
  fs::path home = t.destdir / "home";
  EXPECT_EQ(launch("HOME='" + home.string() + "'"), 255);
  fs::path user = home / ".local/share/kelmora";
  ASSERT_TRUE(fs::is_directory(user));
  ASSERT_TRUE(fs::is_symlink(user / "date"));
  EXPECT_TRUE(fs::equivalent(user / "date", data));

  // XDG_DATA_HOME: a stale link is renewed, the player's files are left as they are.
  fs::path xdg = t.destdir / "xdg";
  fs::create_directories(xdg / "kelmora");
  fs::create_directory_symlink("/nonexistent-kelmora/date", xdg / "kelmora/date");
  std::ofstream(xdg / "kelmora/CONFIG.DAT", std::ios::binary) << "7\r\n";
  EXPECT_EQ(launch("HOME='" + home.string() + "' XDG_DATA_HOME='" + xdg.string() + "'"), 255);
  ASSERT_TRUE(fs::is_symlink(xdg / "kelmora/date"));
  EXPECT_TRUE(fs::equivalent(xdg / "kelmora/date", data));
  std::ifstream config(xdg / "kelmora/CONFIG.DAT", std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(config)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "7\r\n");

  // A relative XDG_DATA_HOME does not count; a real date folder of the player's stays.
  fs::path other = t.destdir / "other";
  fs::create_directories(other / ".local/share/kelmora/date");
  EXPECT_EQ(launch("HOME='" + other.string() + "' XDG_DATA_HOME=relative/path"), 255);
  EXPECT_FALSE(fs::is_symlink(other / ".local/share/kelmora/date"));
  EXPECT_TRUE(fs::is_directory(other / ".local/share/kelmora/date"));
  EXPECT_FALSE(fs::exists("relative/path/kelmora"));
}

// The README's uninstall commands, run as written after an install into a home's ~/.local: every file and folder
// the install made goes, while the player's save and another program's file stay where they were.
TEST(Install, TheReadmesUninstallLeavesOnlyWhatWasThereBefore) {
  const fs::path home = fs::temp_directory_path() / ("kelmora-uninstall-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".local/bin");
  fs::create_directories(home / ".local/share/kelmora");
  std::ofstream(home / ".local/bin/other-tool") << "x";
  std::ofstream(home / ".local/share/kelmora/SAVEDATA1.DAT") << "x";
  int status = -1;
  const std::string log =
      run("timeout 120 cmake --install '" KELMORA_BUILD_DIR "' --prefix '" + (home / ".local").string() + "' 2>&1",
          &status);
  ASSERT_EQ(status, 0) << log;
  // The files it lists, as its manifest does (build/install_manifest.txt belongs to whichever install ran last).
  const fs::path manifest = home / "manifest.txt";
  {
    std::ofstream out(manifest);
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
      for (const char* head : {"-- Installing: ", "-- Up-to-date: "}) {
        if (line.rfind(head, 0) == 0 && !fs::is_directory(line.substr(std::strlen(head))))
          out << line.substr(std::strlen(head)) << "\n";
      }
    }
  }
  // The indented lines after "To uninstall".
  std::ifstream readme(KELMORA_SOURCE_DIR "/README.md");
  std::string script, line;
  bool inSection = false;
  while (std::getline(readme, line)) {
    if (line.rfind("To uninstall", 0) == 0) inSection = true;
    else if (inSection && line.rfind("    ", 0) == 0) script += line.substr(4) + "\n";
    else if (inSection && !script.empty()) break;
  }
  ASSERT_NE(script.find("build/install_manifest.txt"), std::string::npos) << script;
  for (size_t at; (at = script.find("build/install_manifest.txt")) != std::string::npos;)
    script.replace(at, std::strlen("build/install_manifest.txt"), manifest.string());
  std::ofstream(home / "uninstall.sh") << script;
  run("cd '" + home.string() + "' && HOME='" + home.string() + "' sh uninstall.sh 2>&1", &status);
  EXPECT_EQ(status, 0) << script;
  fs::remove(manifest);
  fs::remove(home / "uninstall.sh");
  std::set<std::string> left;
  for (const auto& e : fs::recursive_directory_iterator(home)) left.insert(fs::relative(e.path(), home).string());
  EXPECT_EQ(left, (std::set<std::string>{".local", ".local/bin", ".local/bin/other-tool", ".local/share",
                                         ".local/share/kelmora", ".local/share/kelmora/SAVEDATA1.DAT"}));
  std::error_code ec;
  fs::remove_all(home, ec);
}

}  // namespace
