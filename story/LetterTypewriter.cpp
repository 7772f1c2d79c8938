// The English typewriter: single-byte letters, one per unit, with the five codes behind a marker so that the
// letters B, C, E and S stay letters. Lines break at spaces, by the measured width of the text in the story font;
// the window, its three lines, the scroll, the waits and their icons are the Japanese edition's.
#include <cstring>

#include "platform/Platform.h"
#include "story/EnglishLines.h"
#include "story/StoryPlayer.h"

namespace {

constexpr int kLineBytes = 2 * kLineChars;  // the room of a line, without its NUL

bool isWaitOrStep(const char* at) { return at[0] == kCodeMarker && (at[1] == 'B' || at[1] == 'S'); }

// `line` followed by `more` fits the window: within the line's bytes and the measured width.
bool fits(const char* line, int used, const char* more, int moreBytes) {
  if (used + moreBytes > kLineBytes) return false;
  char joined[kLineBytes + 1];
  std::memcpy(joined, line, static_cast<size_t>(used));
  std::memcpy(joined + used, more, static_cast<size_t>(moreBytes));
  joined[used + moreBytes] = 0;
  return MeasureText(joined, used + moreBytes) <= kEnglishLineWidth;
}

// The space at `at` and the word after it, up to the next space, a code that leaves the line, or the end of the
// message; waits and step codes inside the word do not end it. Returns the bytes written to `out`.
int spaceAndWord(const char* at, char* out, int room) {
  int n = 0;
  out[n++] = ' ';
  for (const char* s = at + 1; *s && *s != ' ' && n < room;) {
    if (isWaitOrStep(s)) {
      s += 2;
    } else if (*s == kCodeMarker) {
      break;
    } else {
      out[n++] = *s++;
    }
  }
  return n;
}

}  // namespace

void StoryPlayer::feedLetter() {
  if (messageIndex < 0 || messageIndex >= kMessageSlots) return;
  const char* text = messages[messageIndex];
  const char unit = text[cursor];
  char* current = textLines[line];
  if (unit == kCodeMarker) {
    // A marker without a code after it is dropped.
    const unsigned char code = static_cast<unsigned char>(text[cursor + 1]);
    const bool known = code == '@' || code == 'B' || code == 'C' || code == 'E' || code == 'S';
    if (known) takeCode(code);
    cursor += known ? 2 : 1;
  } else if (unit == ' ') {
    // A space whose word does not fit any more becomes the line break.
    char word[kLineBytes + 1];
    const int n = spaceAndWord(text + cursor, word, kLineBytes + 1);
    if (column > 0 && !fits(current, column, word, n)) newLine();
    else if (column < kLineBytes) {
      current[column++] = ' ';
      noteTyped(" ", 1);
    }
    cursor += 1;
  } else if (unit != 0) {
    // Inside a word only a word longer than a whole line breaks.
    if (column > 0 && !fits(current, column, &unit, 1)) newLine();
    textLines[line][column++] = unit;
    noteTyped(&unit, 1);
    cursor += 1;
  }
  if (text[cursor] == 0) {
    slotTyped(messageIndex);
    messageIndex += 1;
    cursor = 0;
  }
}
