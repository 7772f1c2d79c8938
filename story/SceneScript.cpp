/*
 * Plays scenes one frame at a time. sceneStep sends a scene either to its own step function or to
 * a table, where runScriptStep picks the step and carries out its kind. The state between frames
 * lives in StoryPlayer: slide offsets, window height, portraits and the step's frame count. A
 * table step runs again each frame until timedStep or advanceText moves the player on.
 */
#include "story/SceneScript.h"

#include <string>

#include "assets/Sounds.h"
#include "platform/Platform.h"
#include "platform/ShiftJis.h"
#include "story/EnglishLines.h"
#include "story/ScenesAfter.h"
#include "story/ScenesBefore.h"
#include "story/ScenesEnding.h"

void applyPose(StoryPlayer& p, const Pose& s) {
  switch (s.who) {
    case Who::None: break;
    case Who::KioL: p.showKioLeft(s.effect, s.eyes, s.brows, s.mouth); break;
    case Who::KioR: p.showKioRight(s.effect, s.eyes, s.brows, s.mouth); break;
    case Who::KioC: p.showKioCentre(s.effect, s.eyes, s.brows, s.mouth); break;
    case Who::KyoukaR: p.showKyoukaRight(s.effect, s.eyes, s.brows, s.mouth); break;
    case Who::KyoukaL: p.showKyoukaLeft(s.effect, s.eyes, s.brows, s.mouth); break;
    case Who::OuR: p.showOuRight(s.effect, s.eyes, s.brows, s.mouth); break;
    case Who::OuL: p.showOuLeft(s.effect, s.eyes, s.brows, s.mouth); break;
    case Who::TetoR: p.showTetoRight(); break;
    case Who::TetoC: p.showTetoCentre(); break;
    case Who::SikenhaniL: p.showSikenhaniLeft(); break;
    case Who::SikenhaniC: p.showSikenhaniCentre(); break;
  }
}

const char* speakerText(Name name, Language language) {
  if (language == Language::English) return englishSpeaker(static_cast<int>(name));
  static const std::string names[] = {
      "", toShiftJis("キオ"), toShiftJis("キョウカ"), toShiftJis("王様"),
      toShiftJis("しけんはんいここまで"), toShiftJis("テト"), "",
  };
  // Indexed by the enum value, so the list must follow the order of Name, with a filler for Keep.
  // The strings are static because callers hold on to the pointer.
  return names[static_cast<int>(name)].c_str();
}

void drawMark(const StoryPlayer& p, Mark mark) {
  switch (mark) {
    case Mark::None: break;
    case Mark::SweatRight: BlitImage(630, 50, p.sweatImage, 1); break;
    case Mark::SweatLeft: BlitImage(130, 160, p.sweatImage, 1); break;
    case Mark::AngerRight: BlitImage(630, 50, p.angerImage, 1); break;
    case Mark::AngerLeft: BlitImage(130, 160, p.angerImage, 1); break;
  }
}

void windowInFrame(StoryPlayer& p, const SceneScript& script, const ScriptStep& s) {
  if (script.conversationMusic && IsSoundPlaying(p.music[kMusicConversation]) == 0)
    PlaySoundHandle(p.music[kMusicConversation], 3, 1);
  // 100 frames of 6 raise the window by 600, the distance closeFrame lowers it in 50 frames of 12.
  p.windowY -= 6;
  // The poses below copy image handles into the layers, so the pictures must be loaded before the
  // last frame.
  if (script.loadsImages && p.stepFrames == 0) p.loadMissingImages();
  if (p.timedStep(s.frames)) {
    p.windowY = 0;
    p.speakerName = speakerText(Name::Narration);
    for (const Pose& pose : s.poses) applyPose(p, pose);
    if (s.own) s.own(p);
  }
}

void talkFrame(StoryPlayer& p, const ScriptStep& s) {
  // Name and poses are set once; the text advances every frame. Unused pose slots are Who::None
  // and change nothing.
  if (p.stepFrames == 0) {
    if (s.name != Name::Keep) p.speakerName = speakerText(s.name, p.language);
    for (const Pose& pose : s.poses) applyPose(p, pose);
  }
  if (p.stepFrames >= 1 || s.markFrom == MarkFrom::FirstFrame) drawMark(p, s.mark);
  p.advanceText();
}

// The window sinks away without its text while the portraits leave.
void closeFrame(StoryPlayer& p) {
  p.windowY += 12;
  p.rightSlideX += 20;
  p.leftSlideX -= 20;
}

void runScriptStep(StoryPlayer& p, const SceneScript& script, int step) {
  // Running off the table is the normal end: kScene11 has steps 0 to 9, and step 10 ends the
  // scene.
  if (step < 0 || step >= script.count) {
    p.endScene();
    return;
  }
  const ScriptStep& s = script.steps[step];
  switch (s.kind) {
    case StepKind::WindowIn:
      windowInFrame(p, script, s);
      break;
    case StepKind::BothIn:
      p.rightSlideX -= 20;
      p.leftSlideX += 20;
      // Both slides cover 25 * 20 = 500, then are set to exactly 0, their resting place.
      if (p.timedStep(s.frames)) p.rightSlideX = p.leftSlideX = 0;
      break;
    case StepKind::Pause:
      p.timedStep(s.frames);
      break;
    case StepKind::PauseText:
      p.drawText();
      p.timedStep(s.frames);
      break;
    case StepKind::Talk:
      talkFrame(p, s);
      break;
    case StepKind::Close:
      closeFrame(p);
      p.timedStep(s.frames);
      break;
    case StepKind::Own:
      // Called without a null check, unlike the optional set-up of a window-in, so an Own step
      // must have a function.
      s.own(p);
      break;
  }
}

void StoryPlayer::sceneStep(int sceneNumber, int stepNumber) {
  if (sceneNumber == 0) {
    openingStep(*this, stepNumber);
  } else if (sceneNumber == 9) {
    staffRollStep(*this, stepNumber);
  } else if (sceneNumber == 18) {
    endingStep(*this, stepNumber);
  } else if (const SceneScript* s = scriptBeforeStage(sceneNumber)) {
    runScriptStep(*this, *s, stepNumber);
  } else if (const SceneScript* s = scriptAfterStage(sceneNumber)) {
    runScriptStep(*this, *s, stepNumber);
  } else {
    // A scene number without a script ends at once instead of waiting on a step that does nothing.
    endScene();
  }
}
