#pragma once
// The five music loops, written as data for the sequencer.
#include "tools/assetgen/AudioSequencer.h"

namespace audio {

Song songBattle();        // pua: driving and heroic
Song songOpening();       // densi: electronic
Song songEpilogue();      // nobinobi: gentle
Song songConversation();  // kaiwa: light and cheerful
Song songTitle();         // title: the inviting main theme

} // namespace audio
