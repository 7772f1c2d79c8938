/*
 * Gives the tests a story player whose pictures all exist and whose input is scripted. The
 * constructor writes the same small picture to each listed path, hooks the release wait and resets
 * the story. A test then calls setMessages before typeFrame, since starting the scene resets the
 * typing position.
 */
#include "tests/story/StoryFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// A 2 × 2 red picture.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00,
    0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00,
    0x47, 0xca, 0x07, 0xf9, 0x67, 0x59, 0x6e, 0xb7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42,
    0x60, 0x82};

const char* const kPictures[] = {
    "event/window.png", "kuro.png", "tatie/ase.png", "tatie/ikari.png", "event/c_osi.png", "event/c_mekuri.png",
    "event/c_end.png", "event/hajimari.png", "event/staff_roll.png",
    "tatie/ouji_defo.png", "tatie/Kio_hou_tere.png", "tatie/Kio_mayu_agari.png", "tatie/Kio_mayu_sagari.png",
    "tatie/Kio_mayu_tuujou.png", "tatie/Kio_me_hidari.png", "tatie/Kio_me_mae.png", "tatie/Kio_me_odoroki.png",
    "tatie/Kio_me_warai.png", "tatie/Kio_kuti_toji.png", "tatie/Kio_kuti_tubuyaki.png", "tatie/Kio_kuti_hiraki.png",
    "tatie/Kio_kuti_warai.png",
    "tatie/kyouka_defo.png", "tatie/Kyouka_hou_tere.png", "tatie/Kyouka_mayu_agari.png",
    "tatie/Kyouka_mayu_sagari.png", "tatie/Kyouka_mayu_tuujou.png", "tatie/Kyouka_me_hidari.png",
    "tatie/Kyouka_me_mae.png", "tatie/Kyouka_me_odoroki.png", "tatie/Kyouka_me_warai.png",
    "tatie/Kyouka_kuti_toji.png", "tatie/Kyouka_kuti_donari.png", "tatie/Kyouka_kuti_hiraki.png",
    "tatie/Kyouka_kuti_warai.png",
    "tatie/ou_defo.png", "tatie/Ou_ase.png", "tatie/Ou_ikari.png", "tatie/Ou_mayu_agari.png",
    "tatie/Ou_mayu_sagari.png", "tatie/Ou_mayu_tuujou.png", "tatie/Ou_me_tuujou.png", "tatie/Ou_me_ikari.png",
    "tatie/Ou_me_warai.png", "tatie/Ou_kuti_toji.png", "tatie/Ou_kuti_donari.png", "tatie/Ou_kuti_tubuyaki.png",
    "tatie/sikenhanikokomade.png", "tatie/teto.png",
};

// Counts polls over the fixture's whole life. With releaseAfterPolls at 3, two polls leave the
// button held and the third lets go, as does each later one.
void letGo(void* context) {
  StoryRun& r = *static_cast<StoryRun*>(context);
  if (++r.releasePolls >= r.releaseAfterPolls) headless::ReleaseAll();
}

}  // namespace

// The reference p points into run, so run has to stay declared before it.
StoryRun::StoryRun() : p(run.game().storyPlayer) {
  namespace fs = std::filesystem;
  for (const char* file : kPictures) {
    const fs::path path = fs::path("date") / file;
    // An ofstream does not create missing folders.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
  }
  p.releasePoll = letGo;
  p.releasePollContext = this;
  p.resetStory();
}

StoryRun::~StoryRun() {
  headless::ReleaseAll();
  // The hook's context is this object, so it must not outlive it.
  p.releasePoll = nullptr;
}

void StoryRun::typeFrame(int buttons, bool space) {
  headless::SetKey(KEY_SPACE, space);
  p.mouseButtons = buttons;
  p.advanceText();
  // Counted after advanceText, so a -1 set there ends the frame as 0.
  p.waitFrames += 1;
  p.stepFrames += 1;
  // Stored last, so advanceText compares the buttons with those of the frame before.
  p.prevLeft = (buttons & 1) != 0;
}

void StoryRun::setMessages(std::initializer_list<const char*> utf8) {
  p.startScene(19);
  int slot = 0;
  for (const char* text : utf8) {
    const std::string sjis = toShiftJis(text);
    // The extra byte is the ending NUL; text and NUL must fit the slot.
    std::memcpy(p.messages[slot], sjis.c_str(), sjis.size() + 1);
    ++slot;
  }
}
