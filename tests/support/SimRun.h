#pragma once
// The scenario runner (kelmora-sim) started from a test: a fresh working folder with the generated date/, a script
// of input lines, and the state dumps it writes, split into their top-level fields so a test can say which one
// differs.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace sim {

namespace fs = std::filesystem;

// The dump's top-level fields: name → the value's JSON text.
inline std::map<std::string, std::string> topFields(const std::string& json) {
  std::map<std::string, std::string> fields;
  size_t i = json.find('{');
  if (i == std::string::npos) return fields;
  ++i;
  while (i < json.size()) {
    const size_t keyStart = json.find('"', i);
    if (keyStart == std::string::npos) break;
    const size_t keyEnd = json.find('"', keyStart + 1);
    const size_t valueStart = json.find(':', keyEnd) + 1;
    // The value ends at the first ',' or '}' outside strings, objects and arrays.
    int depth = 0;
    bool inString = false;
    size_t j = valueStart;
    for (; j < json.size(); ++j) {
      const char c = json[j];
      if (inString) {
        if (c == '\\') ++j;
        else if (c == '"') inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        break;
      }
    }
    fields[json.substr(keyStart + 1, keyEnd - keyStart - 1)] = json.substr(valueStart, j - valueStart);
    i = j + 1;
  }
  return fields;
}

struct Run {
  fs::path workdir;

  // `config`, when given, is written as CONFIG.DAT first.
  explicit Run(const char* name, const char* config = nullptr) {
    workdir = fs::temp_directory_path() / ("kelmora-sim-" + std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(workdir);
    fs::create_directories(workdir);
    fs::create_directory_symlink(KELMORA_DATA_DIR, workdir / "date");
    if (config) std::ofstream(workdir / "CONFIG.DAT", std::ios::binary) << config;
  }
  ~Run() {
    std::error_code ec;
    fs::remove_all(workdir, ec);
  }

  // Runs `script` up to the last of `frames` and returns the dumps written after each of them ("" for a dump the
  // run did not write).
  std::vector<std::string> dumpsAt(const std::string& script, const std::vector<int>& frames) {
    const fs::path input = workdir / "input.txt";
    std::ofstream(input, std::ios::binary) << script;
    int last = 0;
    std::string command = std::string(KELMORA_SIM) + " --workdir " + workdir.string() + " --input " + input.string();
    for (size_t i = 0; i < frames.size(); ++i) {
      const fs::path dump = workdir / ("dump" + std::to_string(i) + ".json");
      fs::remove(dump);
      command += " --dump " + std::to_string(frames[i]) + ":" + dump.string();
      if (frames[i] > last) last = frames[i];
    }
    command += " --frames " + std::to_string(last) + " > " + (workdir / "sim.log").string() + " 2>&1";
    std::vector<std::string> dumps(frames.size());
    if (std::system(command.c_str()) != 0) return dumps;
    for (size_t i = 0; i < frames.size(); ++i) {
      std::ifstream in(workdir / ("dump" + std::to_string(i) + ".json"), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      dumps[i] = text.str();
    }
    return dumps;
  }
  // The dump after the last of `frames` frames.
  std::string dumpAfter(const std::string& script, int frames) { return dumpsAt(script, {frames})[0]; }
};

} // namespace sim
