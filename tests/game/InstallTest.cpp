// The installed tree: game, data, icons, menu entry and the launcher that gives every player a folder of their
// own. The game is started only where it cannot open a window, so it exits at once after the launcher's work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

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

}  // namespace
