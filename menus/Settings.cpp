#include "menus/Settings.h"

#include <cstdio>
#include <sstream>

#include "app/GameState.h"
#include "app/Language.h"
#include "platform/Files.h"
#include "platform/ReplaceFile.h"
#include "story/SceneLines.h"

namespace {

constexpr const char* kHeaderWord = "kelmora-settings";
constexpr const char* kHeader = "kelmora-settings 1";
// The lines read of every scene fit many times over; a longer file is not one the game wrote.
constexpr unsigned long kSettingsBytesLimit = 1 << 20;

// The values of a choice, written by name, from 0 on; a setting without names is written as its number.
constexpr const char* kTextSpeeds[] = {"slow", "normal", "fast", "instant", nullptr};
constexpr const char* kAutoPauses[] = {"short", "normal", "long", nullptr};
constexpr const char* kCtrlSkipsNames[] = {"read", "all", nullptr};
constexpr const char* kLanguages[] = {"system", "ja", "en", nullptr};

struct IntSetting {
  const char* key;
  int Settings::*field;
  int lo, hi, fallback;
  const char* const* names = nullptr;
  int StoryReading::*storyField = nullptr;  // a setting of the story's part instead of `field`
};

constexpr IntSetting kIntSettings[] = {
    {"guideStep", &Settings::guideStep, 0, 1000, 0},
    {"guideDone", &Settings::guideDone, 0, 1, 0},
    {"guide", &Settings::guide, 0, 1, 1},
    {"badges", &Settings::badges, 0, 1, 1},
    {"meter", &Settings::meter, 0, 1, 1},
    {"language", &Settings::language, 0, 2, kLanguageSystem, kLanguages},
    {"textSpeed", nullptr, 0, 3, kTextNormal, kTextSpeeds, &StoryReading::textSpeed},
    {"autoPause", nullptr, 0, 2, kPauseNormal, kAutoPauses, &StoryReading::autoPause},
    {"ctrlSkips", nullptr, 0, 1, kCtrlSkipsRead, kCtrlSkipsNames, &StoryReading::ctrlSkips},
    {"seenOpening", nullptr, 0, 1, 0, nullptr, &StoryReading::seenOpening},
    {"seenStaffRoll", nullptr, 0, 1, 0, nullptr, &StoryReading::seenStaffRoll},
};

int& valueOf(Settings& s, const IntSetting& k) { return k.storyField ? s.story.*k.storyField : s.*k.field; }
int valueOf(const Settings& s, const IntSetting& k) { return k.storyField ? s.story.*k.storyField : s.*k.field; }

constexpr const char* kReadPrefix = "read.";

bool nextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// A plain decimal, an optional minus and digits only, within lo..hi.
bool readInt(const std::string& text, int lo, int hi, int& out) {
  size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  if (i == text.size() || text.size() - i > 10) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (text[0] == '-') v = -v;
  if (v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// A choice by one of its names.
bool readName(const std::string& text, const char* const* names, int& out) {
  for (int i = 0; names[i]; ++i) {
    if (text == names[i]) {
      out = i;
      return true;
    }
  }
  return false;
}

// The scene of a "read.<scene>" key this game has, or -1 (a newer game's scene is kept as it stands).
int readScene(const std::string& key) {
  const std::string prefix = kReadPrefix;
  if (key.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string number = key.substr(prefix.size());
  int scene = -1;
  if (number.size() > 1 && number[0] == '0') return -1;
  return readInt(number, 0, kReadScenes - 1, scene) && number[0] != '-' ? scene : -1;
}

// "0110…", one character a line from line 0; anything else reads as nothing read (and false).
bool readLines(const std::string& value, ReadLines& lines, int scene) {
  for (int i = 0; i < kReadLinesMax; ++i) lines.read[scene][i] = 0;
  lines.stored[scene] = 0;
  if (value.empty() || value.size() > static_cast<size_t>(kReadLinesMax)) return false;
  if (value.find_first_not_of("01") != std::string::npos) return false;
  for (size_t i = 0; i < value.size(); ++i) lines.read[scene][i] = value[i] == '1' ? 1 : 0;
  lines.stored[scene] = static_cast<int>(value.size());
  return true;
}

// The line of a scene with any line read: as many characters as the scene has lines (or the file had).
std::string formatLines(const ReadLines& lines, int scene) {
  int length = sceneLineCount(scene);
  if (lines.stored[scene] > length) length = lines.stored[scene];
  bool any = false;
  for (int i = 0; i < kReadLinesMax; ++i) {
    if (!lines.read[scene][i]) continue;
    any = true;
    if (i + 1 > length) length = i + 1;
  }
  if (!any) return {};
  std::string text = std::string(kReadPrefix) + std::to_string(scene) + " ";
  for (int i = 0; i < length; ++i) text += lines.read[scene][i] ? '1' : '0';
  return text + "\r\n";
}

// "kelmora-settings N" with N a version from 1 on.
bool isHeader(const std::string& line) {
  const std::string word = kHeaderWord;
  int version = 0;
  return line.size() > word.size() + 1 && line.compare(0, word.size(), word) == 0 && line[word.size()] == ' ' &&
         readInt(line.substr(word.size() + 1), 1, 1000000, version);
}

} // namespace

Settings defaultSettings() {
  Settings s{};
  s.story = StoryReading{};
  for (const IntSetting& k : kIntSettings) valueOf(s, k) = k.fallback;
  return s;
}

Settings parseSettings(const std::string& text, bool* foreign, bool* damaged) {
  Settings s = defaultSettings();
  if (damaged) *damaged = false;
  std::istringstream in(text);
  std::string line;
  if (!nextLine(in, line) || !isHeader(line)) {
    if (foreign) *foreign = !text.empty();
    return s;
  }
  if (foreign) *foreign = false;
  s.header = line;
  while (nextLine(in, line)) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
    const IntSetting* known = nullptr;
    for (const IntSetting& k : kIntSettings)
      if (key == k.key) known = &k;
    if (const int scene = readScene(key); scene >= 0) {
      if (!readLines(value, s.story.lines, scene) && damaged) *damaged = true;
      continue;
    }
    if (!known) {
      s.kept += line + "\r\n";
      continue;
    }
    int v;
    const bool ok = known->names ? readName(value, known->names, v) : readInt(value, known->lo, known->hi, v);
    valueOf(s, *known) = ok ? v : known->fallback;
    if (!ok && damaged) *damaged = true;
  }
  return s;
}

std::string formatSettings(const Settings& s) {
  std::string text = (s.header.empty() ? std::string(kHeader) : s.header) + "\r\n";
  for (const IntSetting& k : kIntSettings) {
    int v = valueOf(s, k);
    if (v < k.lo || v > k.hi) v = k.fallback;
    text += std::string(k.key) + " " + (k.names ? std::string(k.names[v]) : std::to_string(v)) + "\r\n";
  }
  for (int scene = 0; scene < kReadScenes; ++scene) text += formatLines(s.story.lines, scene);
  return text + s.kept;
}

void readSettings(GameState& game, const char* path) {
  std::string text;
  bool cut = false;
  bool foreign = false;
  bool damaged = false;
  switch (readRegularFile(path, kSettingsBytesLimit, text, cut)) {
    case FileRead::Missing:
      game.settings = defaultSettings();
      return;
    case FileRead::Unreadable:
      game.settings = defaultSettings();
      game.settingsDamaged = 1;
      return;
    case FileRead::Read:
      break;
  }
  game.settings = parseSettings(text, &foreign, &damaged);
  // A file cut short would lose its end when written back, and a line that could not be read its value (a newer
  // game's choice, a scene's lines read): such a file is kept whole beside the new one.
  if (foreign || cut || damaged) game.settingsDamaged = 1;
}

int languageChoiceIn(const char* path) {
  std::string text;
  bool cut = false;
  if (readRegularFile(path, kSettingsBytesLimit, text, cut) != FileRead::Read) return kLanguageSystem;
  return parseSettings(text).language;
}

void writeSettings(GameState& game, const char* path) {
  if (game.settingsDamaged) {
    if (!keepBeside(path)) return;
    game.settingsDamaged = 0;
  }
  const std::string text = formatSettings(game.settings);
  if (replaceFileAtomically(path, text.data(), text.size())) game.settings.story.unsaved = false;
}
