#include "menus/Settings.h"

#include <cstdio>
#include <sstream>

#include "app/GameState.h"
#include "platform/Files.h"
#include "platform/ReplaceFile.h"

namespace {

constexpr const char* kHeaderWord = "kelmora-settings";
constexpr const char* kHeader = "kelmora-settings 1";
// The lines read of every scene fit many times over; a longer file is not one the game wrote.
constexpr unsigned long kSettingsBytesLimit = 1 << 20;

struct IntSetting {
  const char* key;
  int Settings::*field;
  int lo, hi, fallback;
};

constexpr IntSetting kIntSettings[] = {
    {"guideStep", &Settings::guideStep, 0, 1000, 0},
    {"guideDone", &Settings::guideDone, 0, 1, 0},
};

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
  for (const IntSetting& k : kIntSettings) s.*k.field = k.fallback;
  return s;
}

Settings parseSettings(const std::string& text, bool* foreign) {
  Settings s = defaultSettings();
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
    if (!known) {
      s.kept += line + "\r\n";
      continue;
    }
    int v;
    s.*known->field = readInt(value, known->lo, known->hi, v) ? v : known->fallback;
  }
  return s;
}

std::string formatSettings(const Settings& s) {
  std::string text = (s.header.empty() ? std::string(kHeader) : s.header) + "\r\n";
  for (const IntSetting& k : kIntSettings) text += std::string(k.key) + " " + std::to_string(s.*k.field) + "\r\n";
  return text + s.kept;
}

void readSettings(GameState& game, const char* path) {
  std::string text;
  bool cut = false;
  bool foreign = false;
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
  game.settings = parseSettings(text, &foreign);
  // A file cut short would lose its end when written back: it is kept whole beside the new one.
  if (foreign || cut) game.settingsDamaged = 1;
}

void writeSettings(GameState& game, const char* path) {
  if (game.settingsDamaged) {
    if (!keepBeside(path)) return;
    game.settingsDamaged = 0;
  }
  const std::string text = formatSettings(game.settings);
  replaceFileAtomically(path, text.data(), text.size());
}
