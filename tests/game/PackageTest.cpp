// The Debian package as cpack makes it from this build: what it holds and declares, what lintian and appstreamcli
// say of it, and the game started from it, unpacked into a scratch root, in a window on an X server of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/game/InstallTree.h"
#include "tests/game/ScreenCompare.h"
#include "tests/game/XServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using install::filesUnder;
using install::run;

// Strips newlines and spaces from the end only. Command output ends in a newline, which would
// otherwise break the exact comparisons below and the commands built from it.
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// The project's version, as the scenario runner reports it.
std::string version() {
  std::string said = trimmed(run("'" KELMORA_SIM "' --version"));
  // `rfind` with position 0 is a prefix test. The prefix is 12 characters long, so "kelmora-sim
  // 1.2.3" gives "1.2.3"; any other output gives an empty string, which the version pattern in the
  // first test rejects.
  return said.rfind("kelmora-sim ", 0) == 0 ? said.substr(12) : "";
}

struct Package {
  fs::path dir, deb, root;
  std::string log;
  int status = -1;

  Package() {
    dir = fs::temp_directory_path() / ("kelmora-package-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Packs what is built, and builds nothing: other tests run from this build folder meanwhile. (With the
    // folder's own Makefile generator cpack would first build its "preinstall" target, relinking anything out of
    // date under the running tests; the Ninja generator has no such step, and the files it packs are the same.)
    log = run("timeout 300 cpack -G DEB -D CPACK_CMAKE_GENERATOR=Ninja -B '" + dir.string() + "' --config '"
              KELMORA_BUILD_DIR "/CPackConfig.cmake' 2>&1",
              &status);
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".deb") deb = entry.path();
    if (status != 0 || deb.empty()) return;
    root = dir / "root";
    log += run("dpkg-deb -x '" + deb.string() + "' '" + root.string() + "' 2>&1", &status);
  }
  ~Package() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string field(const char* name) const {
    return trimmed(run("dpkg-deb -f '" + deb.string() + "' " + name + " 2>&1"));
  }
};

const Package& package() {
  // Built on the first call and shared by all the tests, as packaging is slow. It is destroyed at
  // program exit, so the folder outlives each test.
  static Package p;
  return p;
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

// Gives an empty string if the file cannot be opened, so failure messages can use it freely.
std::string textOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Package, HoldsTheGameItsDataAndItsEntriesUnderTheOneVersion) {
  const Package& p = package();
  ASSERT_EQ(p.status, 0) << p.log;
  const std::string v = version();
  ASSERT_TRUE(std::regex_match(v, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << "kelmora-sim --version: " << v;
  EXPECT_EQ(p.deb.filename().string(), "kelmora_" + v + "_" + trimmed(run("dpkg --print-architecture")) + ".deb");
  EXPECT_EQ(p.field("Package"), "kelmora");
  EXPECT_EQ(p.field("Version"), v);
  EXPECT_EQ(p.field("Section"), "games");
  // The libraries from dpkg-shlibdeps, and the fonts the game's text is drawn with in either edition.
  std::string depends = p.field("Depends");
  std::set<std::string> named;
  std::istringstream list(depends);
  // Splits at commas, then takes the first word of each entry: " libc6 (>= 2.34)" becomes "libc6",
  // without the space or the version bound.
  for (std::string entry; std::getline(list, entry, ',');) {
    std::istringstream words(entry);
    std::string name;
    words >> name;
    named.insert(name);
  }
  for (const char* needed : {"libc6", "libstdc++6", "libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0",
                             "libsdl2-ttf-2.0-0", "libfontconfig1", "fonts-ipafont-gothic", "fonts-dejavu-core"})
    EXPECT_EQ(named.count(needed), 1u) << needed << " missing from " << depends;

  fs::path usr = p.root / "usr";
  struct stat st;
  // The execute bit for others is what counts, since a player does not own the installed files.
  EXPECT_TRUE(stat((usr / "games/kelmora").c_str(), &st) == 0 && (st.st_mode & S_IXOTH));
  EXPECT_TRUE(stat((usr / "libexec/kelmora/kelmora").c_str(), &st) == 0 && (st.st_mode & S_IXOTH));
  std::set<std::string> generated = filesUnder(KELMORA_DATA_DIR);
  // `.generated` lies in the build's data folder but must not be packaged. The sets are compared
  // whole, so a missing file and a surplus one both fail.
  generated.erase(".generated");
  EXPECT_EQ(filesUnder(usr / "share/kelmora/date"), generated);
  EXPECT_TRUE(fs::exists(usr / "share/applications/kelmora.desktop"));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_TRUE(fs::exists(usr / "share/icons/hicolor" / name / "apps/kelmora.png")) << name;
  }
  std::string metainfo = textOf(usr / "share/metainfo/kelmora.metainfo.xml");
  EXPECT_NE(metainfo.find("<release version=\"" + v + "\""), std::string::npos) << metainfo;
  EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">kelmora.desktop</launchable>"), std::string::npos);
  EXPECT_TRUE(fs::exists(usr / "share/doc/kelmora/copyright"));
  std::string changes = run("zcat '" + (usr / "share/doc/kelmora/changelog.gz").string() + "'");
  // The changelog must open with this version's entry; finding it further down is not enough.
  EXPECT_EQ(changes.rfind("kelmora (" + v + ") ", 0), 0u) << changes;
  std::string manual = run("zcat '" + (usr / "share/man/man6/kelmora.6.gz").string() + "'");
  EXPECT_NE(manual.find("\"kelmora " + v + "\""), std::string::npos) << manual;
}

TEST(Package, LintianAndAppstreamFindNoErrors) {
  const Package& p = package();
  ASSERT_EQ(p.status, 0) << p.log;
  int status = -1;
  std::string said = run("timeout 300 lintian --fail-on error '" + p.deb.string() + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << said;
  EXPECT_TRUE(linesStartingWith(said, "E: ").empty()) << said;
  // Warnings are allowed: the id is the plain name, the project having no domain of its own to name it by.
  said = run("appstreamcli validate --no-net '" + (p.root / "usr/share/metainfo/kelmora.metainfo.xml").string() +
                 "' 2>&1",
             &status);
  EXPECT_TRUE(status == 0 || status == 3) << said;
  EXPECT_TRUE(linesStartingWith(said, "E: ").empty()) << said;
}

// The title minus the buttons and the frame-rate meter, which change with the mouse and the clock.
constexpr int kTitleCompareRows = 290;

TEST(Package, TheUnpackedGameShowsItsTitleInAWindowAndQuitsOnEscape) {
  const Package& p = package();
  ASSERT_EQ(p.status, 0) << p.log;
  for (const char* tool : {"Xvfb", "xdotool", "import"})
    ASSERT_FALSE(run(std::string("command -v ") + tool).empty()) << tool << " is missing: run scripts/setup.sh";
  xserver::Server x;
  ASSERT_TRUE(x.start(p.dir / "xvfb.log")) << x.trouble;
  const std::string display = "DISPLAY=" + x.display + " ";

  // Only what a desktop session would hand it; the sanitizer build's settings pass too.
  fs::path home = p.dir / "home";
  std::vector<std::string> environment = {"HOME=" + home.string(), "DISPLAY=" + x.display, "PATH=/usr/bin:/bin",
                                          "SDL_AUDIODRIVER=dummy"};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  std::string launcher = (p.root / "usr/games/kelmora").string();
  pid_t game = fork();
  if (game == 0) {
    int out = open((p.dir / "game.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<char*> env;
    for (std::string& e : environment) env.push_back(e.data());
    env.push_back(nullptr);
    char* argv[] = {launcher.data(), nullptr};
    execve(argv[0], argv, env.data());
    _exit(127);
  }
  int status = -1;
  auto running = [&] { return game > 0 && waitpid(game, &status, WNOHANG) == 0; };
  auto ended = [&] {
    for (int i = 0; i < 150 && running(); ++i) std::this_thread::sleep_for(100ms);
    return !running();
  };
  struct Reaper {
    pid_t& pid;
    ~Reaper() {
      if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  } reaper{game};

  std::string window;
  for (int i = 0; i < 200 && window.empty() && running(); ++i) {
    window = trimmed(run(display + "timeout 20 xdotool search --name '^Kelmora$' 2>/dev/null"));
    if (window.empty()) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(window.empty()) << "no window captioned Kelmora; the game said:\n" << textOf(p.dir / "game.log");
  window = window.substr(0, window.find('\n'));
  std::string geometry = run(display + "timeout 20 xdotool getwindowgeometry --shell " + window);
  int wx = -1, wy = -1;
  std::sscanf(geometry.c_str() + geometry.find("X="), "X=%d", &wx);
  std::sscanf(geometry.c_str() + geometry.find("Y="), "Y=%d", &wy);

  // The packaged pictures reach the screen: the title agrees with what the headless game draws.
  const screen::Reference& ref = screen::Reference::get();
  fs::path shot = p.dir / "shot.ppm";
  double agreement = 0;
  for (auto end = std::chrono::steady_clock::now() + 20s;
       agreement <= 0.98 && std::chrono::steady_clock::now() < end && running();) {
    run(display + "timeout 20 import -window root -depth 8 ppm:" + shot.string() + " 2>/dev/null");
    screen::Picture picture;
    if (screen::readPpm(shot, picture)) agreement = screen::agreement(picture, ref.title, kTitleCompareRows, 1, wx, wy);
    if (agreement <= 0.98) std::this_thread::sleep_for(150ms);
  }
  EXPECT_GT(agreement, 0.98) << "the title is not shown at " << wx << "," << wy;

  run(display + "timeout 20 xdotool keydown Escape");
  std::this_thread::sleep_for(300ms);
  run(display + "timeout 20 xdotool keyup Escape");
  ASSERT_TRUE(ended()) << "Escape held did not end the game";
  game = -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << textOf(p.dir / "game.log");

  // The launcher gave the player a folder that links to the packaged data; the game kept its settings there.
  fs::path user = home / ".local/share/kelmora";
  ASSERT_TRUE(fs::is_symlink(user / "date"));
  EXPECT_TRUE(fs::equivalent(user / "date", p.root / "usr/share/kelmora/date"));
  EXPECT_TRUE(fs::exists(user / "CONFIG.DAT"));
}

}  // namespace
