#pragma once
// The scenario runner's input script: one event a line, frames counted from 1.
#include <string>
#include <vector>

struct ScriptEvent {
  enum Type { Move, Press, Release, KeyDown, KeyUp, Close, Clock, Wheel, PadDown, PadUp, PadPlug, PadUnplug, Stick };
  int frame;
  Type type;
  int x, y;  // Move
  int code;  // Press/Release: button bit; KeyDown/KeyUp: scan code; Clock: milliseconds; Wheel: +1 up, -1 down;
             // PadDown/PadUp: a PAD_* bit
  double stickX = 0, stickY = 0;  // Stick
};

// Parses the whole script; on a malformed line returns false with a message naming the line.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

// Every line form the parser takes, one a line as --help shows them, the keys from the parser's own table.
std::string scriptForms();
