// kelmora-sim: the real game, headless, driven by a script of input events.
//   --workdir DIR  --frames N  --seed S  --input FILE|-  --dump F:PATH  --shot F:PATH  --calls PATH  --realtime
//   --version
// Exits 2 for arguments it cannot use (nothing is run), 1 when the game or an output fails while running.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/Program.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "tools/sim/Dump.h"
#include "tools/sim/Script.h"

namespace {

// The script's line forms come from scriptForms, so they are kept next to the parser and not here.
std::string usage() {
  return "usage: kelmora-sim --frames N [--workdir DIR] [--seed S] [--input FILE|-] [--dump F:PATH]... [--shot F:PATH]...\n"
         "                   [--calls PATH] [--realtime]\n"
         "       kelmora-sim --version\n"
         "Runs the game headless for N frames from a script of input events, writing state dumps (JSON) and\n"
         "screenshots (PNG) at frame F and the sounds played to --calls. DIR must hold date/.\n"
         "The script has one event a line, frames F counted from 1 ('#' starts a comment):\n" +
         scriptForms() +
         "A press and a release in the same frame (of a mouse button, a key or a pad button) still count once,\n"
         "as a quick tap does.\n";
}

// Returns the exit code so that main can report and leave in one statement.
int refuse(const std::string& why) {
  std::fprintf(stderr, "kelmora-sim: %s\n", why.c_str());
  return 2;
}

// stat follows symbolic links, so a link to a folder counts. A path that does not exist gives
// false.
bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder an output file goes into must be there before the run starts.
bool folderOfExists(const std::string& path) {
  // "out.json" asks about ".", "/out.json" about "/", and "a/b/out.json" about "a/b".
  auto slash = path.rfind('/');
  return isFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
}

// The whole string has to be the number. out is written even when the answer is false, so it may
// be used only after true.
bool parseInt(const char* s, long lo, long hi, long& out) {
  char* end = nullptr;
  out = std::strtol(s, &end, 10);
  return end != s && *end == '\0' && out >= lo && out <= hi;
}

// "F:PATH"
bool parseFramePath(const char* s, int& frame, std::string& path) {
  std::string arg = s;
  // The first colon splits, so the path may hold more of them: "30:a:b.png" is frame 30 and path
  // "a:b.png". An empty path is refused here, an empty frame by parseInt.
  auto colon = arg.find(':');
  if (colon == std::string::npos || colon + 1 >= arg.size()) return false;
  long f;
  if (!parseInt(arg.substr(0, colon).c_str(), 1, 2000000000L, f)) return false;
  frame = static_cast<int>(f);
  path = arg.substr(colon + 1);
  return true;
}

// Output paths are fixed against the starting folder, because main changes into --workdir before
// it writes them. An empty path stays empty, which for --calls means no calls file.
std::string absolute(const std::string& path, const std::string& cwd) {
  if (path.empty() || path[0] == '/' || path == "-") return path;
  return cwd + "/" + path;
}

// Only sets the headless platform's input state; the game sees it when it next reads its input.
// Used both by the frame loop and by moveScriptOn.
void applyEvent(const ScriptEvent& e) {
  switch (e.type) {
    case ScriptEvent::Move: headless::SetMouse(e.x, e.y); break;
    case ScriptEvent::Press: headless::SetMouseButton(e.code, true); break;
    case ScriptEvent::Release: headless::SetMouseButton(e.code, false); break;
    case ScriptEvent::KeyDown: headless::SetKey(e.code, true); break;
    case ScriptEvent::KeyUp: headless::SetKey(e.code, false); break;
    case ScriptEvent::Close: headless::RequestClose(); break;
    case ScriptEvent::Clock: headless::SetNow(e.code); break;
    case ScriptEvent::Wheel: headless::TurnWheel(e.code); break;
    case ScriptEvent::PadPlug: headless::ConnectPad(true); break;
    case ScriptEvent::PadUnplug: headless::ConnectPad(false); break;
    // A pad line with no pad in plugs one in first.
    case ScriptEvent::PadDown:
    case ScriptEvent::PadUp:
      if (PadsConnected() == 0) headless::ConnectPad(true);
      headless::SetPadButton(e.code, e.type == ScriptEvent::PadDown);
      break;
    case ScriptEvent::Stick:
      if (PadsConnected() == 0) headless::ConnectPad(true);
      headless::SetPadStick(e.stickX, e.stickY);
      break;
  }
}

// While the story holds a frame until every button is up, the script moves on: the events of the next scripted
// frame are applied early; with none left, everything is released so the wait can end.
struct ReleaseContext {
  // Both pointers refer to main's own variables. Sharing next is what keeps an event applied early
  // from being applied again by the frame loop.
  const std::vector<ScriptEvent>* events;
  size_t* next;
};

void moveScriptOn(void* context) {
  auto* c = static_cast<ReleaseContext*>(context);
  const std::vector<ScriptEvent>& events = *c->events;
  size_t& next = *c->next;
  if (next >= events.size()) {
    headless::ReleaseAll();
    return;
  }
  // One call takes one scripted frame, however far ahead. With events left at 40, 40 and 41, the
  // first call applies both of frame 40 and the second the one of 41, so a click's press and
  // release stay in separate polls.
  int frame = events[next].frame;
  while (next < events.size() && events[next].frame == frame) applyEvent(events[next++]);
}

// The JSON is built in memory before the file is opened, and the dump functions add their parts to
// the one object begun here, so they must stay between its begin and end.
bool writeDump(const std::string& path, const GameState& game, const FramePacer& pacer, int frame) {
  JsonWriter w;
  w.beginObject();
  w.field("frame", frame);
  dumpApp(w, game);
  w.beginObject("pacer");
  w.field("frameIndex", pacer.frameIndex);
  w.field("blockStart", pacer.blockStart);
  w.array("frameTimes", pacer.frameTimes);
  w.field("averageFrameMs", pacer.averageFrameMs);
  w.field("lastFrameEnd", lastFrameEnd);
  w.endObject();
  dumpBattle(w, game);
  dumpWaves(w, game);
  dumpHud(w, game);
  dumpMenus(w, game);
  dumpStory(w, game);
  dumpReading(w, game);
  w.endObject();
  w.out += '\n';
  std::ofstream out(path, std::ios::binary);
  if (!out.is_open()) return false;
  out << w.out;
  // Buffered data may reach the disk only on close, so a full disk can show up here; the stream is
  // tested after it for that reason.
  out.close();
  if (!out.fail()) return true;
  std::remove(path.c_str());  // a dump cut short is no dump
  return false;
}

} // namespace

int main(int argc, char** argv) {
  std::string workdir, input;
  long frames = -1, seed = 1;
  bool realtime = false;
  // Multimaps allow several outputs for one frame and keep them in frame order, which the search
  // for outputs never reached relies on.
  std::multimap<int, std::string> dumps, shots;
  std::string callsPath;

  char cwdBuf[4096];
  // Taken before the chdir below, since relative output paths are meant from the folder the
  // program was started in.
  std::string cwd = getcwd(cwdBuf, sizeof cwdBuf) ? cwdBuf : ".";

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i past the value it hands out, so the loop does not read it as an argument. Gives null
    // when the argument is the last one.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--realtime") {
      realtime = true;
      continue;
    }
    if (a == "--version") {
      std::printf("kelmora-sim %s\n", KELMORA_VERSION);
      return 0;
    }
    if (a == "--help" || a == "-h") {
      std::fputs(usage().c_str(), stdout);
      return 0;
    }
    // Tested before a value is asked for, so a mistyped last argument is called unknown and not
    // short of a value.
    if (a != "--workdir" && a != "--frames" && a != "--seed" && a != "--input" && a != "--dump" && a != "--shot" &&
        a != "--calls") {
      return refuse("unknown argument '" + a + "' (--help shows the usage)");
    }
    if (!(v = value())) return refuse(a + " needs a value");
    int f;
    std::string path;
    if (a == "--workdir") {
      if (!*v) return refuse("--workdir needs a folder");
      workdir = v;
    } else if (a == "--frames") {
      // Zero is accepted; the starting -1 is what tells a missing --frames apart.
      if (!parseInt(v, 0, 2000000000L, frames)) return refuse("--frames needs a number of frames, got '" + std::string(v) + "'");
    } else if (a == "--seed") {
      if (!parseInt(v, 0, 4294967295L, seed)) return refuse("--seed needs a number, got '" + std::string(v) + "'");
    } else if (a == "--input") input = v;
    else if (a == "--calls") callsPath = absolute(v, cwd);
    else {
      if (!parseFramePath(v, f, path)) return refuse(a + " needs FRAME:PATH, got '" + std::string(v) + "'");
      (a == "--dump" ? dumps : shots).emplace(f, absolute(path, cwd));
    }
  }
  if (frames < 0) return refuse("--frames N is required (--help shows the usage)");
  for (const auto* outputs : {&dumps, &shots}) {
    for (const auto& [frame, path] : *outputs) {
      if (!folderOfExists(path)) return refuse("no folder to write '" + path + "' into");
    }
  }
  if (!callsPath.empty() && !folderOfExists(callsPath)) return refuse("no folder to write '" + callsPath + "' into");

  std::vector<ScriptEvent> events;
  if (!input.empty()) {
    std::stringstream text;
    if (input == "-") {
      text << std::cin.rdbuf();
    } else {
      // Opening a folder for reading can succeed and fail only at the first read, so it is ruled
      // out by name first.
      if (isFolder(input)) return refuse("the input script '" + input + "' is a folder");
      std::ifstream in(input, std::ios::binary);
      if (!in) return refuse("cannot read the input script '" + input + "'");
      // An empty file sets the fail bit on text, but text.str() still gives an empty script, which
      // parses to no events.
      text << in.rdbuf();
      if (in.bad()) return refuse("cannot read the input script '" + input + "'");
    }
    std::string error;
    if (!parseScript(text.str(), events, error)) return refuse(error);
    // Stable, because events of one frame must keep their script order: a click's Move has to come
    // before its Press. The sort also puts a click's release behind later lines of the click's own
    // frame.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  }
  // Comes after the script is read, so a relative --input is found from the starting folder.
  if (!workdir.empty() && chdir(workdir.c_str()) != 0) return refuse("cannot enter the working directory '" + workdir + "'");

  headless::Options options;
  options.seed = static_cast<unsigned>(seed);
  options.realtime = realtime;
  headless::UseHeadless(options);
  if (!callsPath.empty()) headless::SetLogging(true);

  Program program;
  if (startProgram(program) == -1) {
    std::fprintf(stderr, "kelmora-sim: the platform did not start\n");
    return 1;
  }
  FILE* calls = callsPath.empty() ? nullptr : std::fopen(callsPath.c_str(), "wb");
  if (!callsPath.empty() && !calls) return refuse("cannot write the calls file '" + callsPath + "'");

  int status = 0;
  // Does not leave main: it sets status, which ends the frame loop after the current frame, so the
  // closing and stopping below still run.
  auto failed = [&status](const std::string& why) {
    std::fprintf(stderr, "kelmora-sim: %s\n", why.c_str());
    status = 1;
  };
  size_t next = 0;
  ReleaseContext release{&events, &next};
  // The story player belongs to the game, so this has to wait until startProgram has made it.
  // release and events must outlive the last step.
  program.game->storyPlayer.releasePoll = moveScriptOn;
  program.game->storyPlayer.releasePollContext = &release;
  int lastFrame = 0;
  for (int frame = 1; frame <= frames && status == 0; ++frame) {
    // Events go in before the step, so the game sees frame F's input in frame F. Afterwards next
    // points past this frame, and moveScriptOn can only reach later ones.
    while (next < events.size() && events[next].frame <= frame) {
      if (events[next].frame == frame) applyEvent(events[next]);
      ++next;
    }
    // lastFrame is set only after a step that goes on, so outputs due in the frame that ended the
    // game count as not reached.
    if (!stepProgram(program)) break;
    lastFrame = frame;
    if (calls) {
      for (const headless::Call& c : headless::Calls()) {
        if (c.op != headless::Op::PlaySound && c.op != headless::Op::StopSound) continue;
        std::fprintf(calls, "%d %s %s\n", frame, c.op == headless::Op::PlaySound ? "play" : "stop",
                     headless::HandleSource(c.handle).c_str());
      }
      // Without this, the next frame would write the same sounds again under its own number.
      headless::ClearCalls();
    }
    auto [d0, d1] = dumps.equal_range(frame);
    for (auto it = d0; it != d1; ++it) {
      if (!writeDump(it->second, *program.game, *program.pacer, frame))
        failed("cannot write the dump '" + it->second + "'");
    }
    auto [s0, s1] = shots.equal_range(frame);
    for (auto it = s0; it != s1; ++it) {
      if (!headless::SavePresentedPng(it->second.c_str()))
        failed("cannot write the screenshot '" + it->second + "'");
    }
  }
  for (const auto* outputs : {&dumps, &shots}) {
    // Finds outputs due after the last finished frame, also when the frame count was too small:
    // 100 frames with a dump at 150 ends with status 1. The status test stops at the first one and
    // adds none after an earlier failure.
    for (auto it = outputs->upper_bound(lastFrame); it != outputs->end() && status == 0; ++it)
      failed("the game ended at frame " + std::to_string(lastFrame) + ", before '" + it->second + "' was due");
  }
  // fclose writes out what is still buffered, so a failed write may only be noticed here.
  if (calls && std::fclose(calls) != 0) failed("cannot write the calls file '" + callsPath + "'");
  stopProgram(program);
  return status;
}
