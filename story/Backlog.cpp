#include "story/Backlog.h"

#include <cstring>

#include "assets/Edition.h"
#include "platform/Platform.h"
#include "story/SceneTitles.h"
#include "story/StoryPlayer.h"

namespace {

// The panel picture (760 × 580) at (20, 10): a title plate over its top left corner, the rows from y 76 at the
// text window's pitch, the name where the window has its name and the text indented as the window's lines.
constexpr int kPanelX = 20, kPanelY = 10;
constexpr int kFirstRowY = 76, kRowPitch = 33;
constexpr int kNameX = 40, kTextX = 50;
constexpr int kWheelRows = 3;  // rows a notch of the wheel scrolls
// Where the two scroll marks sit in the bottom strip: "more above" and "more below".
constexpr int kMarkX = 738, kMarkY = 552;

int nameRows(const BacklogEntry& e) { return e.name[0] ? 1 : 0; }

// Where a scene begins: its name between two gold rules, across the row.
void divider(Language language, int scene, int y) {
  const char* name = sceneTitle(language, scene);
  const int gold = MakeColor(226, 196, 120);
  const int w = MeasureText(name, static_cast<int>(std::strlen(name)));
  const int mid = kPanelX + 380, gap = w > 0 ? w / 2 + 14 : 0;
  const int lineY = y + kRowPitch / 2 - 3;
  DrawLineSegment(kTextX, lineY, mid - gap, lineY, gold, 1);
  DrawLineSegment(mid + gap, lineY, kPanelX + 760 - 30, lineY, gold, 1);
  if (w > 0) DrawTextAt(mid - w / 2, y, name, gold, 0);
}

// Calls row(begin, end) for each row of an entry's text, at the window's own line breaks; a break at the very end
// (the window moved on to a line it did not write yet) leaves no row.
template <class Row>
int eachTextRow(const BacklogEntry& e, Row row) {
  int rows = 0, begin = 0;
  for (int i = 0; i < e.length; ++i) {
    if (e.text[i] != '\n') continue;
    row(begin, i);
    ++rows;
    begin = i + 1;
  }
  if (e.length > begin) {
    row(begin, e.length);
    ++rows;
  }
  return rows;
}

int textRows(const BacklogEntry& e) {
  return nameRows(e) + eachTextRow(e, [](int, int) {});
}

} // namespace

namespace {

// Names are a few characters; one that would not fit is cut at a character's end.
void setName(BacklogEntry& e, const char* name) {
  int n = 0;
  while (name[n] && n + 2 < kBacklogNameBytes) {
    e.name[n] = name[n];
    e.name[n + 1] = name[n + 1];
    n += name[n + 1] ? 2 : 1;
  }
  e.name[n] = 0;
}

bool sameName(const BacklogEntry& e, const char* name) {
  return std::strncmp(e.name, name, kBacklogNameBytes - 1) == 0;
}

} // namespace

BacklogEntry& Backlog::newEntry(const char* name, int sceneNumber) {
  newest = count == 0 ? 0 : (newest + 1) % kBacklogEntries;
  if (count < kBacklogEntries) ++count;
  BacklogEntry& e = entries[newest];
  std::memset(&e, 0, sizeof e);
  setName(e, name);
  e.scene = sceneNumber;
  entryOpen = true;
  unsettledFrom = -1;
  return e;
}

// The text from `from` on moves into a new entry of the newest speaker.
void Backlog::splitOff(int from, const char* name) {
  BacklogEntry& old = entries[newest];
  const int cut = from;
  while (from < old.length && old.text[from] == '\n') ++from;  // as in any entry, no break before its text
  char tail[kBacklogTextBytes];
  const int moved = old.length - from;
  std::memcpy(tail, old.text + from, static_cast<size_t>(moved));
  old.length = cut;
  old.text[old.length] = 0;
  BacklogEntry& e = newEntry(name, old.scene);
  std::memcpy(e.text, tail, static_cast<size_t>(moved));
  e.length = moved;
  e.text[moved] = 0;
}

void Backlog::settle(const char* speaker) {
  if (unsettledFrom < 0) return;
  const char* name = speaker ? speaker : "";
  BacklogEntry& e = entries[newest];
  if (!sameName(e, name)) {
    int text = unsettledFrom;
    while (text < e.length && e.text[text] == '\n') ++text;
    if (text == e.length) {
      // Only the window's breaks: they lead into the new speaker's lines, not the old one's.
      e.length = unsettledFrom;
      e.text[e.length] = 0;
    } else if (unsettledFrom == 0) {
      setName(e, name);  // all of it was typed for this speaker
    } else {
      const bool open = entryOpen;  // a page the window has cleared since takes no more text
      splitOff(unsettledFrom, name);
      entryOpen = open;
    }
  }
  unsettledFrom = -1;
}

void Backlog::addCharacter(const char* bytes, int length, const char* speaker, int sceneNumber, bool settled) {
  const char* name = speaker ? speaker : "";
  if (entryOpen && entries[newest].scene != sceneNumber) entryOpen = false;
  if (settled) settle(name);
  // Another speaker goes on in a new entry, even while the window keeps its text.
  if (entryOpen && !sameName(entries[newest], name)) entryOpen = false;
  if (!entryOpen) newEntry(name, sceneNumber);
  BacklogEntry& e = entries[newest];
  if (!settled && unsettledFrom < 0) unsettledFrom = e.length;
  if (e.length + length >= kBacklogTextBytes) return;
  std::memcpy(e.text + e.length, bytes, static_cast<size_t>(length));
  e.length += length;
  e.text[e.length] = 0;
}

void Backlog::addBreak(bool settled) {
  if (!entryOpen) return;  // a break before any text of the entry shows nothing
  BacklogEntry& e = entries[newest];
  if (!settled && unsettledFrom < 0) unsettledFrom = e.length;
  if (e.length + 1 >= kBacklogTextBytes) return;
  e.text[e.length++] = '\n';
  e.text[e.length] = 0;
}

void Backlog::endEntry() {
  entryOpen = false;  // text still waiting for its speaker keeps waiting: the window's clearing does not name one
}

void Backlog::clear() {
  count = 0;
  newest = 0;
  entryOpen = false;
  shown = false;
  scroll = 0;
  unsettledFrom = -1;
}

const BacklogEntry* Backlog::entry(int age) const {
  if (age < 0 || age >= count) return nullptr;
  return &entries[(newest - age + kBacklogEntries) % kBacklogEntries];
}

bool Backlog::beginsScene(int age) const {
  const BacklogEntry* older = entry(age + 1);
  const int scene = entry(age)->scene;
  return (!older || older->scene != scene) && sceneTitle(Language::Japanese, scene)[0] != 0;
}

int Backlog::rowsOf(int age) const { return (beginsScene(age) ? 1 : 0) + textRows(*entry(age)); }

int Backlog::totalRows() const {
  int rows = 0;
  for (int age = 0; age < count; ++age) rows += rowsOf(age);
  return rows;
}

int Backlog::maxScroll() const {
  const int extra = totalRows() - kBacklogRows;
  return extra > 0 ? extra : 0;
}

bool Backlog::input(int wheelNotches, bool pageUp, bool pageDown, bool rightClick) {
  if (!shown) {
    if ((wheelNotches > 0 || pageUp) && count > 0) {
      shown = true;
      scroll = 0;
    }
    return shown;
  }
  if (rightClick || ((wheelNotches < 0 || pageDown) && scroll == 0)) {
    shown = false;
    scroll = 0;
    return false;
  }
  const int page = kBacklogRows - 1;
  scroll += kWheelRows * wheelNotches;
  if (pageUp) scroll += page;
  if (pageDown) scroll -= page;
  const int top = maxScroll();
  if (scroll > top) scroll = top;
  if (scroll < 0) scroll = 0;
  return true;
}

void Backlog::draw(Language language, int dimImage, int pageIcon, int textColour) {
  if (!panelLoaded) {
    panelImage = loadEditionImage(language, "date/event/backlog.png");
    panelLoaded = true;
  }
  SetBlend(1, 170);
  BlitImage(0, 0, dimImage, 1);
  SetBlend(0, 255);
  BlitImage(kPanelX, kPanelY, panelImage, 1);
  const int nameColour = MakeColor(220, 200, 255);
  // From the newest entry upwards; `below` counts the rows under the entry being drawn.
  int below = 0;
  for (int age = 0; age < count && below < scroll + kBacklogRows; ++age) {
    const BacklogEntry& e = *entry(age);
    const int rows = rowsOf(age);
    int r = 0;  // row of the entry, from its top
    auto screenY = [&](int row) {
      const int fromBottom = below + rows - 1 - row - scroll;
      return fromBottom >= 0 && fromBottom < kBacklogRows ? kFirstRowY + kRowPitch * (kBacklogRows - 1 - fromBottom)
                                                          : -1;
    };
    if (beginsScene(age)) {
      const int y = screenY(r++);
      if (y >= 0) divider(language, e.scene, y);
    }
    if (nameRows(e)) {
      const int y = screenY(r++);
      if (y >= 0) DrawTextAt(kNameX, y, e.name, nameColour, 0);
    }
    eachTextRow(e, [&](int begin, int end) {
      const int y = screenY(r++);
      if (y < 0) return;
      char row[2 * kLineChars + 1];  // a window line's bytes
      const int n = end - begin < 2 * kLineChars ? end - begin : 2 * kLineChars;
      std::memcpy(row, e.text + begin, static_cast<size_t>(n));
      row[n] = 0;
      DrawTextAt(kTextX, y, row, textColour, 0);
    });
    below += rows;
  }
  // Chevrons of the page icon: up (turned over) while older rows lie above, down while newer ones lie below.
  if (scroll < maxScroll()) BlitImageRotated(kMarkX + 8, kMarkY + 8, 1.0, 3.14159265358979, pageIcon, 1, 0);
  if (scroll > 0) BlitImage(kMarkX + 20, kMarkY, pageIcon, 1);
}
