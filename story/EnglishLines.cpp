/*
 * Brings the English tables together under one scene number and line index, and picks the edition
 * for the player. The scene is checked before sourceLines looks for its table, so a bad scene or
 * index gives an end code.
 */
#include "story/EnglishLines.h"

#include "story/LinesEnAfter.h"
#include "story/LinesEnBefore.h"
#include "story/LinesEnEnding.h"
#include "story/SceneLines.h"
#include "story/StoryPlayer.h"

namespace {

constexpr int kScenes = 19;

int sourceLines(int scene, const char* const** lines) {
  *lines = nullptr;
  if (int n = englishBeforeStageLines(scene, lines)) return n;
  if (int n = englishAfterStageLines(scene, lines)) return n;
  return englishEndingLines(scene, lines);
}

}  // namespace

int englishLineCount(int scene) {
  if (scene < 0 || scene >= kScenes) return 0;
  const char* const* lines = nullptr;
  return sourceLines(scene, &lines);
}

const char* englishLine(int scene, int index) {
  if (scene < 0 || scene >= kScenes) return "^E";
  const char* const* lines = nullptr;
  const int n = sourceLines(scene, &lines);
  // Without lines n is 0, so the null pointer is never read.
  return index >= 0 && index < n ? lines[index] : "^E";
}

const char* storyLine(Language language, int scene, int index) {
  return language == Language::English ? englishLine(scene, index) : sceneLine(scene, index);
}

const char* englishSpeaker(int name) {
  // Keep, Kio, Kyouka, Ou, Sikenhani, Teto, Narration.
  static const char* const names[] = {"", "Kio", "Kyouka", "King", "Sikenhani", "Teto", ""};
  // Name 3 gives "King"; 0, 6 and numbers outside the list give an empty plate.
  return name >= 0 && name < 7 ? names[name] : "";
}
