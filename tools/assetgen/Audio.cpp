// Sound effects and the five music loops of date/, all synthesised here.
#include "tools/assetgen/AudioEffects.h"
#include "tools/assetgen/AudioEncode.h"
#include "tools/assetgen/AudioSongs.h"
#include "tools/assetgen/Common.h"

#include <cstdio>

void generateAudio() {
  if (!audio::generateSoundEffects()) std::fprintf(stderr, "assetgen: some sound effects failed\n");
  using SongFn = audio::Song (*)();
  const SongFn songs[] = {audio::songBattle, audio::songOpening, audio::songEpilogue, audio::songConversation,
                          audio::songTitle};
  for (SongFn make : songs) {
    audio::Song song = make();
    synth::Buffer loop = audio::renderSong(song);
    if (!audio::writeOgg(song.file, loop, 0.3f, song.serial))
      std::fprintf(stderr, "assetgen: cannot write %s\n", song.file.c_str());
  }
}
