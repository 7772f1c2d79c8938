/*
 * Finds the text of a scene line by scene and index. The tables are asked in turn, and a count of
 * 0 passes the request to the next one. The count and the UTF-8 text are read straight from the
 * tables, while the Shift-JIS text comes from a cache that is filled for all scenes at once.
 */
#include "story/SceneLines.h"

#include <string>
#include <vector>

#include "platform/ShiftJis.h"
#include "story/LinesAfter.h"
#include "story/LinesBefore.h"
#include "story/LinesEnding.h"
#include "story/StoryPlayer.h"

namespace {

// Scenes 0 to 18; a higher scene number stays out of reach until this is raised.
constexpr int kScenes = 19;

int sourceLines(int scene, const char* const** lines) {
  *lines = nullptr;
  if (int n = beforeStageLines(scene, lines)) return n;
  if (int n = afterStageLines(scene, lines)) return n;
  return endingLines(scene, lines);
}

// Converted on first use, which is the first new-game reset at start-up, and kept for the run.
const std::vector<std::string>& converted(int scene) {
  static std::vector<std::string> scenes[kScenes];
  static bool ready = false;
  if (!ready) {
    ready = true;
    for (int s = 0; s < kScenes; ++s) {
      const char* const* lines = nullptr;
      const int n = sourceLines(s, &lines);
      for (int i = 0; i < n; ++i) scenes[s].push_back(toShiftJis(lines[i]));
    }
  }
  // The vectors do not change after the fill, so pointers taken from their strings stay valid.
  return scenes[scene];
}

}  // namespace

int sceneLineCount(int scene) {
  if (scene < 0 || scene >= kScenes) return 0;
  const char* const* lines = nullptr;
  return sourceLines(scene, &lines);
}

const char* sceneLineUtf8(int scene, int index) {
  if (scene < 0 || scene >= kScenes) return nullptr;
  const char* const* lines = nullptr;
  const int n = sourceLines(scene, &lines);
  return index >= 0 && index < n ? lines[index] : nullptr;
}

const char* sceneLine(int scene, int index) {
  if (scene < 0 || scene >= kScenes) return "E";
  const std::vector<std::string>& lines = converted(scene);
  if (index < 0 || index >= static_cast<int>(lines.size())) return "E";
  return lines[index].c_str();
}
