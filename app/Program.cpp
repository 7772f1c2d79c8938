#include "app/Program.h"

#include "app/Dispatch.h"
#include "app/GameState.h"
#include "app/PadInput.h"
#include "assets/Catalogue.h"
#include "menus/Settings.h"
#include "platform/Platform.h"

int startProgram(Program& p) {
  p = Program{};
  lastFrameEnd = 0;
  SetWindowTitle("Kelmora");
  SetScreenMode(800, 600, 16, 60);
  ChangeWindowMode(1);
  if (SetLogEnabled(0) == -1) return -1;
  // The pictures of the six loading steps decode while the library starts.
  prefetchStartupImages(chosenLanguage(languageChoiceIn(kSettingsFile)));
  if (LibInitialize() == -1) return -1;
  PumpMessages();
  p.game = new GameState{};
  p.pacer = new FramePacer{};
  p.game->allocate();
  initialise(*p.game);
  p.loaded = 1;
  for (int step = 0; step < 6; ++step) {
    if (PumpMessages() != 0) {
      p.loaded = 0;
      break;
    }
    loadImageStep(*p.game, step);
  }
  SetRenderTarget(-2);
  return 0;
}

bool stepProgram(Program& p) {
  if (!p.loaded) return false;
  if (PumpMessages() != 0 || IsKeyDown(KEY_ESCAPE) != 0) return false;
  // A closing window or Escape seen while a story wait held the frame ends the program as well.
  if (p.game->storyPlayer.quitRequested) return false;
  ClearScreen();
  dispatchFrame(*p.game);
  if (!p.game->meterSuppressed()) p.pacer->drawMeter(730, 580);
  drawPadCursor(*p.game);
  p.pacer->wait();
  PresentFrame();
  ++p.frame;
  return true;
}

void stopProgram(Program& p) {
  if (p.game) {
    // A scene left by quitting still keeps what was read of it.
    if (p.game->settings.story.unsaved) writeSettings(*p.game, kSettingsFile);
    p.game->release();
    delete p.game;
  }
  delete p.pacer;
  p.game = nullptr;
  p.pacer = nullptr;
  LibShutdown();
}
