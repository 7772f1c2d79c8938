// Sound effects and the five music loops of date/, all synthesised here.
#include "tools/assetgen/AudioEffects.h"
#include "tools/assetgen/AudioEncode.h"
#include "tools/assetgen/AudioSongs.h"
#include "tools/assetgen/Common.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using SongFn = audio::Song (*)();
const SongFn kSongs[] = {audio::songTitle, audio::songBattle, audio::songOpening, audio::songEpilogue,
                         audio::songConversation};
constexpr int kSongCount = static_cast<int>(sizeof(kSongs) / sizeof(kSongs[0]));

// Each song renders on its own; every one is seeded from its own serial, so the order of work changes no byte.
void renderSongs(std::atomic<int>& next, std::atomic<bool>& ok) {
  for (int k = next++; k < kSongCount; k = next++) {
    audio::Song song = kSongs[k]();
    synth::Buffer loop = audio::renderSong(song);
    if (!audio::writeOgg(song.file, loop, 0.3f, song.serial)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", song.file.c_str());
      ok = false;
    }
  }
}

} // namespace

void generateAudio() {
  gen::outPath("music/.");
  if (!audio::generateSoundEffects()) std::fprintf(stderr, "assetgen: some sound effects failed\n");
  std::atomic<int> next{0};
  std::atomic<bool> ok{true};
  const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kSongCount);
  std::vector<std::thread> pool;
  for (int w = 1; w < workers; ++w) pool.emplace_back(renderSongs, std::ref(next), std::ref(ok));
  renderSongs(next, ok);
  for (std::thread& t : pool) t.join();
  if (!ok) std::fprintf(stderr, "assetgen: some music failed\n");
}
