/*
 * Turns what is known of a save slot into one to three lines of text and draws them on the slot
 * buttons. slotSummary picks the words by the slot's state and gets the date line from
 * savedAtText; slotSummaryText joins the same rows into one string. drawSlotSummaries keeps a
 * converted copy of the rows per slot in static arrays and goes back to slotSummary only when the
 * slot's file data or the language differs from what the copy was made from. The text is UTF-8
 * until that copy, which is Shift_JIS.
 */
#include "menus/SlotSummary.h"

#include <cstdio>
#include <ctime>

#include "assets/Fonts.h"
#include "assets/Layout.h"
#include "menus/SaveCheck.h"
#include "platform/Platform.h"
#include "platform/ShiftJis.h"

namespace {

// A short name for each stage, after what the story says of it.
constexpr const char* kStageNamesJa[] = {"スライムの野", "ゴーレムの丘", "鳥の舞う空", "ウィスプの森", "未知の群れ",
                                         "静かな戦場",   "最後の戦い",   "想いの果て", "時の試練",   "果てなき戦い"};
// Indexed by the stage counted from 0, in step with the Japanese table: slotSummary lets 0 to 9
// through, so both tables need ten entries.
constexpr const char* kStageNamesEn[] = {"Slime Meadow", "Golem Hills", "Bird Skies", "Wisp Woods", "Unknown Foes",
                                         "Uneasy Calm",  "Last Battle", "Showdown",   "Time Trial", "Endless War"};
constexpr const char* kDifficultiesJa[] = {"やさしい", "ふつう", "むずかしい"};
constexpr const char* kDifficultiesEn[] = {"Easy", "Normal", "Hard"};

constexpr int kRowColour = 0xFFF6EAD0;   // parchment on the inset's dark wood
constexpr int kSoftColour = 0xFFD8C49C;  // the rows under the stage
constexpr int kDamagedColour = 0xFFFFB0A0;

}  // namespace

// Gives an empty string when the time cannot be turned into a local one. The tm fields count
// months from 0 and years from 1900, so tm_mon 0 and tm_year 125 print as 01 and 2025.
std::string savedAtText(Language language, long long seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  char text[64];
  if (language == Language::English) {
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
  } else {
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min);
  }
  return text;
}

// Starts from a zeroed summary, so a state outside the three cases comes back with no rows, which
// slotSummaryText turns into an empty string and the drawing into nothing.
SlotSummary slotSummary(Language language, const GameState::SlotFile& file) {
  const bool english = language == Language::English;
  SlotSummary s{};
  switch (file.state) {
    case SlotGame: {
      // Values outside the name tables are replaced before they are used as indexes: a bad stage
      // becomes 0, a bad difficulty 1 (Normal). A stored stage of 8 passes and reads "Stage 9:
      // Time Trial" in English.
      const int stage = file.stage >= 0 && file.stage <= 9 ? file.stage : 0;
      const int difficulty = file.difficulty >= 0 && file.difficulty <= 2 ? file.difficulty : 1;
      const std::string number = std::to_string(stage + 1);
      s.rows = 3;
      s.text[0] = english ? "Stage " + number + ": " + kStageNamesEn[stage]
                          : "ステージ" + number + " " + kStageNamesJa[stage];
      s.text[1] = english ? std::string("Difficulty: ") + kDifficultiesEn[difficulty]
                          : std::string("難易度：") + kDifficultiesJa[difficulty];
      s.text[2] = savedAtText(language, file.savedAt);
      break;
    }
    case SlotEmpty:
      s.rows = 1;
      s.text[0] = english ? "Empty" : "空き";
      break;
    case SlotDamaged:
      s.rows = 1;
      s.text[0] = english ? "The file is damaged" : "データが壊れています";
      break;
    default:
      break;
  }
  return s;
}

std::string slotSummaryText(Language language, const GameState::SlotFile& file) {
  const SlotSummary s = slotSummary(language, file);
  std::string text;
  for (int i = 0; i < s.rows; ++i) text += (i ? "\n" : "") + s.text[i];
  return text;
}

void drawSlotSummaries(GameState& g, layout::Place window) {
  using namespace layout;
  // Made again only when a slot's file or the edition changes, so a window's frames do not allocate.
  static GameState::SlotFile madeFrom[kSaveSlots];
  static Language madeFor[kSaveSlots];
  static std::string rows[kSaveSlots][3];
  static int rowCount[kSaveSlots];
  static bool made[kSaveSlots];
  SetTextSize(kSlotTextSize);
  SetTextStyle(2);
  SetTextFace(kGameFontFace, -1);
  for (int k = 0; k < kSaveSlots; ++k) {
    const GameState::SlotFile& file = g.slotFiles[k];
    const int state = slotState(g, k);
    // The made flag keeps the first frame from matching against zeroed statics; the other fields
    // are all that the words depend on.
    const bool same = made[k] && madeFor[k] == g.language && madeFrom[k].state == file.state &&
                      madeFrom[k].stage == file.stage && madeFrom[k].difficulty == file.difficulty &&
                      madeFrom[k].savedAt == file.savedAt;
    if (!same) {
      const SlotSummary s = slotSummary(g.language, file);
      // All three rows are replaced, also when fewer are used, so nothing of an earlier, longer
      // summary stays behind.
      for (int i = 0; i < 3; ++i) rows[k][i] = toShiftJis(s.text[i].c_str());
      rowCount[k] = s.rows;
      made[k] = true;
      madeFrom[k] = file;
      madeFor[k] = g.language;
    }
    const Place button = slotButton(window, k);
    const int x = button.x, bx = x + kSlotTextX, by = button.y;
    // One row means an empty or damaged slot: its text is centred in the inset. Three rows start
    // at a fixed left edge instead.
    if (rowCount[k] == 1) {
      const int colour = state == SlotDamaged ? kDamagedColour : kSoftColour;
      // A damaged slot's mark takes the top of the inset; its words go under it.
      const int row = state == SlotDamaged ? kSlotTextRows[2] - 3 : kSlotTextOnlyRow;
      const std::string& text = rows[k][0];
      // The length given is in bytes of the Shift_JIS text, not in characters.
      const int width = MeasureText(text.c_str(), static_cast<int>(text.size()));
      DrawTextAt(x + kSlotInsetX + (kSlotInsetW - width) / 2, by + row, text.c_str(), colour, 0);
      continue;
    }
    for (int i = 0; i < rowCount[k]; ++i) {
      DrawTextAt(bx, by + kSlotTextRows[i], rows[k][i].c_str(), i == 0 ? kRowColour : kSoftColour, 0);
    }
  }
}
