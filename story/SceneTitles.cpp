/*
 * Finds a scene's title by number and gives it in the chosen language. English comes straight from
 * the table; Japanese is converted to Shift-JIS at the first request and kept in a static string,
 * so later calls reuse it and the returned pointer stays valid.
 */
#include "story/SceneTitles.h"

#include <string>

#include "platform/ShiftJis.h"

namespace {

struct Title {
  int scene;
  const char* ja;
  const char* en;
};

constexpr Title kTitles[] = {
    {1, "初陣の朝", "The First Battle"},       {2, "石の巨人", "Stone Giants"},
    {3, "空からの敵", "Foes from the Sky"},    {4, "鬼火", "Will-o'-the-Wisps"},
    {5, "見えない敵", "The Unknown"},          {6, "嵐の前", "Before the Storm"},
    {7, "最後の戦いへ", "To the Last Battle"}, {8, "立ちはだかる者", "The One in the Way"},
    {11, "はじめての勝利", "A First Victory"}, {12, "姉のような人", "Like a Big Sister"},
    {13, "部屋の王子", "The Prince of His Room"}, {14, "小さな仲間", "A Small Ally"},
    {15, "試験はここまで", "Pencils Down"},    {16, "決戦の気配", "A Battle Ahead"},
    {17, "別れ", "Farewell"},                  {18, "そして", "And Then"},
};

}  // namespace

const char* sceneTitle(Language language, int scene) {
  static std::string japanese[sizeof kTitles / sizeof kTitles[0]];
  for (size_t i = 0; i < sizeof kTitles / sizeof kTitles[0]; ++i) {
    // Scene numbers jump from 8 to 11, so they cannot serve as indexes: scene 11 is entry 8.
    if (kTitles[i].scene != scene) continue;
    if (language == Language::English) return kTitles[i].en;
    if (japanese[i].empty()) japanese[i] = toShiftJis(kTitles[i].ja);
    return japanese[i].c_str();
  }
  return "";
}
