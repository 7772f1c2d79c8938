/*
 * Turns the text of an input script into a list of timed events, and builds the help text for its
 * line forms. parseScript goes line by line, takes a frame number and an event word, and the
 * branch for that word reads its own arguments and appends one or more events. The lookups before
 * it turn names into codes or positions from fixed tables. The key and pad tables also feed the
 * error messages and scriptForms, so the names accepted and the names shown agree. Events come out
 * in script order, not frame order, so a caller that plays them by frame must sort them.
 */
#include "tools/sim/Script.h"

#include <cstdlib>
#include <sstream>

#include "assets/Layout.h"
#include "platform/Platform.h"

namespace {
using namespace layout;
}  // namespace

namespace {

// An unknown name leaves bit as it was; the caller must go by the return value.
bool parseButton(const std::string& s, int& bit) {
  if (s == "left") bit = 0;
  else if (s == "right") bit = 1;
  else if (s == "middle") bit = 2;
  else return false;
  return true;
}

// The keys a script names, by the names --help lists.
constexpr struct {
  // Matched exactly, case included, so "Space" is refused. A new row extends the parser, its error
  // message and the help together.
  const char* name;
  int code;
} kKeys[] = {
    {"space", KEY_SPACE}, {"escape", KEY_ESCAPE}, {"f", KEY_F},           {"a", KEY_A},
    {"f12", KEY_F12},     {"pageup", KEY_PAGEUP}, {"pagedown", KEY_PAGEDOWN}, {"ctrl", KEY_LCONTROL},
    {"p", KEY_P},         {"f1", KEY_F1},
};

bool parseKey(const std::string& s, int& code) {
  for (const auto& k : kKeys) {
    if (s == k.name) {
      code = k.code;
      return true;
    }
  }
  return false;
}

std::string keyNames(const char* between) {
  std::string names;
  // The separator goes in only once names holds something, so "|" gives "space|escape|f" and so
  // on, with none at either end.
  for (const auto& k : kKeys) names += (names.empty() ? "" : between) + std::string(k.name);
  return names;
}

// The battle's buttons by name: a click at the middle of each.
bool namedPlace(const std::string& s, long& x, long& y) {
  static const struct {
    const char* name;
    // The next-wave button is given by a radius, so its row makes a box of two radii each way and
    // its click point comes from the same centre calls as the rest.
    ScreenBox box;
  } kPlaces[] = {{"menu", hud::kMenuButton},
                 {"help", hud::kHelpButton},
                 {"speed", hud::kSpeedButton},
                 {"next", {kNextWaveButton.x, kNextWaveButton.y, 2 * kNextWaveRadius, 2 * kNextWaveRadius}}};
  for (const auto& p : kPlaces) {
    if (s != p.name) continue;
    x = p.box.centreX();
    y = p.box.centreY();
    return true;
  }
  return false;
}

// The pad's buttons, by the names --help lists.
constexpr struct {
  const char* name;
  int bit;
} kPadButtons[] = {{"a", PAD_A},       {"b", PAD_B},       {"x", PAD_X},         {"y", PAD_Y},   {"start", PAD_START},
                   {"back", PAD_BACK}, {"lb", PAD_LB},     {"rb", PAD_RB},       {"rt", PAD_RT}, {"up", PAD_UP},
                   {"down", PAD_DOWN}, {"left", PAD_LEFT}, {"right", PAD_RIGHT}};

bool parsePadButton(const std::string& s, int& bit) {
  for (const auto& b : kPadButtons) {
    if (s == b.name) {
      bit = b.bit;
      return true;
    }
  }
  return false;
}

std::string padButtonNames(const char* between) {
  std::string names;
  for (const auto& b : kPadButtons) names += (names.empty() ? "" : between) + std::string(b.name);
  return names;
}

} // namespace

bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // The cut line is also the one fail quotes, so a comment does not show up in the message.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string word;
    long frame;
    if (!(in >> word)) continue;  // blank or comment
    auto fail = [&](const char* why) {
      error = "input line " + std::to_string(number) + ": " + why + ": '" + line + "'";
      return false;
    };
    char* end = nullptr;
    frame = std::strtol(word.c_str(), &end, 10);
    // Both ends are checked: "x" reads no digits, and "12x" stops at the x. Either is refused
    // rather than read as a shorter number.
    if (end == word.c_str() || *end != '\0') return fail("the frame is not a number");
    // The upper limit leaves room for the frame + 1 of a click's release within an int. A number
    // too big for long comes back from strtol as LONG_MAX and is refused here too.
    if (frame < 1 || frame > 2000000000L) return fail("frames count from 1");
    std::string op, arg;
    if (!(in >> op)) return fail("missing event");
    // Move is the starting type, and the move and click branch relies on it; the other branches
    // set their own before they append.
    ScriptEvent e{static_cast<int>(frame), ScriptEvent::Move, 0, 0, 0};
    if (op == "move" || op == "click") {
      long x, y;
      std::string name;
      if (!(in >> name)) return fail("expected X Y or a button's name");
      // One word may stand for both coordinates. If it names no place it is read again as X, and Y
      // is taken from the next word.
      if (!namedPlace(name, x, y)) {
        char* nameEnd = nullptr;
        x = std::strtol(name.c_str(), &nameEnd, 10);
        if (nameEnd == name.c_str() || *nameEnd != '\0' || !(in >> y))
          return fail("expected X Y, or menu, help, speed or next");
      }
      // Checked while still long, so the casts below cannot lose anything. Positions outside the
      // picture, negative ones included, are allowed.
      if (x < -10000 || x > 10000 || y < -10000 || y > 10000) return fail("position out of range");
      e.x = static_cast<int>(x);
      e.y = static_cast<int>(y);
      events.push_back(e);
      if (op == "click") {
        ScriptEvent press = e, release = e;
        press.type = ScriptEvent::Press;
        press.code = 0;
        release.type = ScriptEvent::Release;
        release.code = 0;
        // "5 click 10 20" becomes Move and Press in frame 5 and Release in frame 6. The release is
        // appended at once, so a later line for frame 5 ends up behind it in the list.
        release.frame = e.frame + 1;
        events.push_back(press);
        events.push_back(release);
      }
    } else if (op == "press" || op == "release") {
      if (!(in >> arg) || !parseButton(arg, e.code)) return fail("expected left, right or middle");
      e.type = op == "press" ? ScriptEvent::Press : ScriptEvent::Release;
      events.push_back(e);
    } else if (op == "keydown" || op == "keyup") {
      // The joined string is a temporary that lives until fail has returned, and fail copies the
      // text into error.
      if (!(in >> arg) || !parseKey(arg, e.code)) return fail(("expected one of " + keyNames(", ")).c_str());
      e.type = op == "keydown" ? ScriptEvent::KeyDown : ScriptEvent::KeyUp;
      events.push_back(e);
    } else if (op == "clock") {
      long ms;
      if (!(in >> ms) || ms < 0 || ms > 2147483647L) return fail("expected milliseconds 0..2147483647");
      e.type = ScriptEvent::Clock;
      e.code = static_cast<int>(ms);
      events.push_back(e);
    } else if (op == "wheel") {
      if (!(in >> arg) || (arg != "up" && arg != "down")) return fail("expected up or down");
      e.type = ScriptEvent::Wheel;
      e.code = arg == "up" ? 1 : -1;
      events.push_back(e);
    } else if (op == "pad") {
      if (!(in >> arg)) return fail("expected a pad button, connect or disconnect");
      if (arg == "connect" || arg == "disconnect") {
        e.type = arg == "connect" ? ScriptEvent::PadPlug : ScriptEvent::PadUnplug;
      } else {
        std::string how;
        if (!parsePadButton(arg, e.code))
          return fail(("expected one of " + padButtonNames(", ") + ", connect or disconnect").c_str());
        if (!(in >> how) || (how != "down" && how != "up")) return fail("expected down or up");
        e.type = how == "down" ? ScriptEvent::PadDown : ScriptEvent::PadUp;
      }
      events.push_back(e);
    } else if (op == "stick") {
      double x, y;
      // Asking for the range and negating the answer also refuses NaN, for which each comparison
      // is false.
      if (!(in >> x >> y) || !(x >= -1 && x <= 1 && y >= -1 && y <= 1)) return fail("expected X Y, each -1..1");
      e.type = ScriptEvent::Stick;
      e.stickX = x;
      e.stickY = y;
      events.push_back(e);
    } else if (op == "close") {
      e.type = ScriptEvent::Close;
      events.push_back(e);
    } else {
      return fail("unknown event");
    }
    // Catches what the branches leave unread: in "3 move 5 7.5" Y reads as 7 and ".5" is refused
    // here. The line's events are already in the list by then, so after a false return the caller
    // must not use events.
    if (in >> arg) return fail("unexpected text after the event");
  }
  return true;
}

// Key and pad names come from the tables, but mouse buttons and place names are typed out here and
// in the parser's messages, so a new one has to be added in each.
std::string scriptForms() {
  return "  F move X Y                 the mouse to X, Y of the 800 x 600 picture\n"
         "  F click X Y                move there, press the left button in frame F and let go in the next\n"
         "  F click menu|help|speed|next  the same on the middle of the battle's Menu, \"?\", speed or next-wave button\n"
         "  F press|release left|right|middle\n"
         "  F keydown|keyup " + keyNames("|") + "\n"
         "  F wheel up|down            one notch\n"
         "  F pad " + padButtonNames("|") + " down|up\n"
         "  F stick DX DY              the pad's left stick, each -1..1, right and down positive\n"
         "  F pad connect|disconnect   (a pad or stick line plugs a pad in first if none is)\n"
         "  F clock MS                 the virtual clock reads MS (0..2147483647) from then on; it wraps after\n"
         "                             2147483647 as the real one does\n"
         "  F close                    the window is closed\n";
}
