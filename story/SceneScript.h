#pragma once
// Scene scripts as tables of steps built from a few kinds of step: the window rising, the portraits sliding in,
// pauses, dialogue steps and the close. Steps that do something of their own are functions.
#include "story/StoryPlayer.h"

enum class Who : unsigned char {
  None, KioL, KioR, KioC, KyoukaR, KyoukaL, OuR, OuL, TetoR, TetoC, SikenhaniL, SikenhaniC,
};

// A portrait call: which operation, and the expression (effect, eyes, brows, mouth).
struct Pose {
  Who who;
  signed char effect, eyes, brows, mouth;
};

// The name box of a dialogue step; Keep leaves the previous step's name.
enum class Name : unsigned char { Keep, Kio, Kyouka, Ou, Sikenhani, Teto, Narration };

// Overlay marks over the right portrait's head (630, 50) or the left one's (130, 160).
enum class Mark : unsigned char { None, SweatRight, SweatLeft, AngerRight, AngerLeft };
// The frame of a dialogue step from which its mark is drawn.
enum class MarkFrom : unsigned char { SecondFrame, FirstFrame };

enum class StepKind : unsigned char { WindowIn, BothIn, Pause, PauseText, Talk, Close, Own };

struct ScriptStep {
  StepKind kind;
  int frames;                 // Pause, PauseText
  Name name;                  // Talk
  Pose poses[3];              // Talk: set in the first frame; WindowIn: the opening portraits
  Mark mark;                  // Talk
  MarkFrom markFrom;
  void (*own)(StoryPlayer&);  // Own: the whole step; WindowIn: more opening set-up
};

struct SceneScript {
  bool conversationMusic;     // the window-in keeps "kaiwa" playing
  bool loadsImages;           // the window-in loads the story pictures that are missing
  const ScriptStep* steps;
  int count;                  // steps past the table end the scene
};

// What the window-in of a scene does besides rising.
enum class ConversationMusic : unsigned char { Off, On };
enum class StoryPictures : unsigned char { Loaded, LoadMissing };

template <int N>
constexpr SceneScript sceneScript(const ScriptStep (&steps)[N], ConversationMusic music, StoryPictures pictures) {
  return {music == ConversationMusic::On, pictures == StoryPictures::LoadMissing, steps, N};
}

constexpr Pose kioL(int e, int y, int b, int m) { return {Who::KioL, (signed char)e, (signed char)y, (signed char)b, (signed char)m}; }
constexpr Pose kioR(int e, int y, int b, int m) { return {Who::KioR, (signed char)e, (signed char)y, (signed char)b, (signed char)m}; }
constexpr Pose kioC(int e, int y, int b, int m) { return {Who::KioC, (signed char)e, (signed char)y, (signed char)b, (signed char)m}; }
constexpr Pose kyoukaR(int e, int y, int b, int m) { return {Who::KyoukaR, (signed char)e, (signed char)y, (signed char)b, (signed char)m}; }
constexpr Pose kyoukaL(int e, int y, int b, int m) { return {Who::KyoukaL, (signed char)e, (signed char)y, (signed char)b, (signed char)m}; }
constexpr Pose ouR(int e, int y, int b, int m) { return {Who::OuR, (signed char)e, (signed char)y, (signed char)b, (signed char)m}; }
constexpr Pose ouL(int e, int y, int b, int m) { return {Who::OuL, (signed char)e, (signed char)y, (signed char)b, (signed char)m}; }
constexpr Pose tetoR() { return {Who::TetoR, 0, 0, 0, 0}; }
constexpr Pose tetoC() { return {Who::TetoC, 0, 0, 0, 0}; }
constexpr Pose sikenhaniL() { return {Who::SikenhaniL, 0, 0, 0, 0}; }
constexpr Pose sikenhaniC() { return {Who::SikenhaniC, 0, 0, 0, 0}; }

constexpr ScriptStep windowIn(Pose a, Pose b, void (*more)(StoryPlayer&) = nullptr) {
  return {StepKind::WindowIn, 100, Name::Keep, {a, b, {}}, Mark::None, MarkFrom::SecondFrame, more};
}
constexpr ScriptStep bothIn() { return {StepKind::BothIn, 25, Name::Keep, {}, Mark::None, MarkFrom::SecondFrame, nullptr}; }
constexpr ScriptStep pause(int frames) { return {StepKind::Pause, frames, Name::Keep, {}, Mark::None, MarkFrom::SecondFrame, nullptr}; }
constexpr ScriptStep pauseText(int frames) {
  return {StepKind::PauseText, frames, Name::Keep, {}, Mark::None, MarkFrom::SecondFrame, nullptr};
}
constexpr ScriptStep talk(Name name, Pose a = {}, Pose b = {}, Pose c = {}) {
  return {StepKind::Talk, 0, name, {a, b, c}, Mark::None, MarkFrom::SecondFrame, nullptr};
}
constexpr ScriptStep talkMarked(Name name, Mark mark, Pose a = {}, Pose b = {}, MarkFrom from = MarkFrom::SecondFrame) {
  return {StepKind::Talk, 0, name, {a, b, {}}, mark, from, nullptr};
}
constexpr ScriptStep closeStep() { return {StepKind::Close, 50, Name::Keep, {}, Mark::None, MarkFrom::SecondFrame, nullptr}; }
constexpr ScriptStep own(void (*step)(StoryPlayer&)) {
  return {StepKind::Own, 0, Name::Keep, {}, Mark::None, MarkFrom::SecondFrame, step};
}

// One frame of a table step.
void runScriptStep(StoryPlayer& p, const SceneScript& script, int step);

// Building blocks for steps of their own.
void applyPose(StoryPlayer& p, const Pose& pose);
const char* speakerText(Name name, Language language = Language::Japanese);
void drawMark(const StoryPlayer& p, Mark mark);
void windowInFrame(StoryPlayer& p, const SceneScript& script, const ScriptStep& s);
void talkFrame(StoryPlayer& p, const ScriptStep& s);
void closeFrame(StoryPlayer& p);
