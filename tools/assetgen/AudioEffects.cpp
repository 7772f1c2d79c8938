// The game's sound effects: short mono WAVs built from the same instruments as the music.
#include "tools/assetgen/AudioEffects.h"

#include "tools/assetgen/AudioEncode.h"
#include "tools/assetgen/AudioPatches.h"
#include "tools/assetgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace audio {
namespace {

namespace pt = patches;
using synth::Buffer;
using synth::Noise;
using synth::Wave;

constexpr int kRate = 44100;
constexpr float kTailDb = -50.0f;
// LU over the music in an effect's loudest 400 ms: together and just above it.
constexpr double kOverMusic = 2.0;
// A sound over in a tenth of a second is heard louder than a 400 ms window reads it, so a hit or a thunk sits as
// present as the rest a little under the music.
constexpr double kBrief = -2.0;

// Room for the sound and for its ring to die away; finish() cuts the silence after it.
Buffer make(double seconds) { return Buffer(kRate, static_cast<size_t>((seconds + 3.0) * kRate), false); }

// Adds a little room: a reverb of a copy mixed back in.
void addRoom(Buffer& b, float amount, float size) {
  // The reverb works in place, so it runs on a copy and b keeps its dry sound at full level.
  Buffer wet = b;
  synth::applyReverb(wet, size, 0.45f);
  b.mixFrom(wet, amount);
}

// Heard on both speakers alike: the file is mono.
void foldToMono(Buffer& b) {
  for (size_t i = 0; i < b.frames(); ++i) b.left[i] = b.right[i] = 0.5f * (b.left[i] + b.right[i]);
}

// Ends the sound once it has fallen for good below kTailDb under its peak, keeping 20 ms of that quiet and
// fading the last 10 ms of it, so no ring is cut off and the file ends on silence.
void cutTail(Buffer& b) {
  const float quiet = b.peak() * std::pow(10.0f, kTailDb / 20.0f);
  size_t last = 0;
  for (size_t i = 0; i < b.frames(); ++i)
    if (std::fabs(b.left[i]) >= quiet) last = i;
  const size_t frames = std::min(b.frames(), last + kRate / 50);
  b.left.resize(frames);
  b.right.resize(frames);
  const size_t fade = std::min<size_t>(frames, kRate / 100);
  for (size_t i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / fade;
    size_t k = frames - 1 - i;
    b.left[k] *= g;
    b.right[k] *= g;
  }
}

// Sets the effect `aboveMusic` LU over the music's level, measured over its loudest 400 ms, with no offset from
// zero (a ratio-1 FM voice leaves one) and a tail that has died away.
bool finish(const char* file, Buffer& b, double aboveMusic) {
  foldToMono(b);
  synth::applyLowCut(b, 20.0f);
  cutTail(b);
  b.scale(std::pow(10.0f, synth::gainTo(synth::momentaryMaxLufs(b), synth::kMusicLufs + aboveMusic) / 20.0f));
  bool ok = writeWav(file, b, false);
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", file);
  return ok;
}

// Soft and short: it plays on every hit of a battle.
bool hit(Noise& n) {
  Buffer b = make(0.11);
  synth::playSweep(b, Wave::Noise, 0.0, 0.05, 1.0f, 1.0f, 0.5f, 0.0f, 0.001f, 2600.0f, n);
  synth::playSweep(b, Wave::Sine, 0.0, 0.09, 240.0f, 90.0f, 0.8f, 0.0f, 0.001f, 2000.0f, n);
  return finish("sound/hit.wav", b, kBrief);
}

bool levelUp(Noise& n) {
  Buffer b = make(0.9);
  synth::Patch p = pt::lead();
  p.vibDepth = 0.0f;
  p.amp = {0.003f, 0.2f, 0.6f, 0.15f};
  const float notes[5] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k) {
    double t = 0.055 * k;
    synth::playNote(b, p, t, k == 4 ? 0.35 : 0.07, notes[k], 0.9f, 0.0f, n);
    synth::playNote(b, pt::bell(0.5f), t, 0.05, notes[k] + 12, 0.5f, 0.0f, n);
  }
  addRoom(b, 0.6f, 0.5f);
  return finish("sound/levelup.wav", b, kOverMusic);
}

bool error(Noise& n) {
  Buffer b = make(0.32);
  synth::Patch p;
  p.wave = Wave::Square;
  p.wave2 = Wave::Saw;
  p.mix2 = 0.5f;
  p.detune = 15.0f;
  p.cutoff = 1400.0f;
  p.amp = {0.003f, 0.1f, 0.8f, 0.04f};
  p.gain = 0.5f;
  synth::playNote(b, p, 0.0, 0.09, 52, 1.0f, 0.0f, n);
  synth::playNote(b, p, 0.12, 0.14, 47, 1.0f, 0.0f, n);
  return finish("sound/error.wav", b, kOverMusic);
}

// A fence coming apart: wooden knocks falling in pitch over a crumbling rustle.
bool obstacleRemoved(Noise& n) {
  Buffer b = make(0.5);
  synth::Patch wood = pt::marimba();
  wood.amp.decay = 0.12f;
  wood.fmIndex = 3.0f;
  const float notes[4] = {57, 52, 48, 45};
  for (int k = 0; k < 4; ++k) synth::playNote(b, wood, 0.06 * k, 0.05, notes[k], 1.0f - 0.15f * k, 0.0f, n);
  synth::playSweep(b, Wave::Noise, 0.0, 0.4, 1.0f, 1.0f, 0.25f, 0.0f, 0.01f, 1800.0f, n);
  return finish("sound/tekkyo.wav", b, kOverMusic);
}

bool defeated(Noise& n) {
  Buffer b = make(0.45);
  synth::playSweep(b, Wave::Square, 0.0, 0.38, 700.0f, 70.0f, 0.35f, 0.0f, 0.002f, 2200.0f, n);
  synth::playSweep(b, Wave::Noise, 0.02, 0.3, 1.0f, 1.0f, 0.4f, 0.0f, 0.02f, 1200.0f, n);
  synth::drumTom(b, 0.0, 0.7f, 110.0f, 0.0f);
  return finish("sound/yarare.wav", b, kOverMusic);
}

// Ominous: a low fifth that slides up a semitone over a rumble.
bool waveAppears(Noise& n) {
  Buffer b = make(1.1);
  synth::Patch p = pt::brass();
  p.amp = {0.05f, 0.4f, 0.8f, 0.25f};
  p.gain = 0.25f;
  synth::playNote(b, p, 0.0, 0.35, 38, 0.9f, 0.0f, n);
  synth::playNote(b, p, 0.0, 0.35, 45, 0.8f, 0.0f, n);
  synth::playNote(b, p, 0.4, 0.4, 39, 1.0f, 0.0f, n);
  synth::playNote(b, p, 0.4, 0.4, 46, 0.9f, 0.0f, n);
  synth::drumTom(b, 0.0, 0.9f, 70.0f, 0.0f);
  synth::drumTom(b, 0.4, 1.0f, 75.0f, 0.0f);
  synth::playSweep(b, Wave::Noise, 0.0, 1.0, 1.0f, 1.0f, 0.35f, 0.0f, 0.3f, 250.0f, n);
  addRoom(b, 0.5f, 0.6f);
  return finish("sound/syutugen.wav", b, kOverMusic);
}

// A solid thunk of something set down on the board.
bool placed(Noise& n) {
  Buffer b = make(0.2);
  synth::playSweep(b, Wave::Sine, 0.0, 0.12, 180.0f, 60.0f, 0.9f, 0.0f, 0.001f, 1500.0f, n);
  synth::Patch wood = pt::marimba();
  wood.amp.decay = 0.08f;
  synth::playNote(b, wood, 0.0, 0.04, 55, 0.8f, 0.0f, n);
  synth::playSweep(b, Wave::Noise, 0.0, 0.02, 1.0f, 1.0f, 0.3f, 0.0f, 0.0005f, 4000.0f, n);
  return finish("sound/setti.wav", b, kBrief);
}

bool recruited(Noise& n) {
  Buffer b = make(0.9);
  synth::Patch chime = pt::bell(0.7f);
  chime.fmRatio = 2.0f;
  synth::playNote(b, chime, 0.0, 0.1, 79, 0.9f, 0.0f, n);
  synth::playNote(b, chime, 0.11, 0.3, 84, 1.0f, 0.0f, n);
  for (int k = 0; k < 3; ++k) {
    const float chord[3] = {60, 64, 67};
    synth::playNote(b, pt::harp(0.8f, 0.65f), 0.11 + 0.02 * k, 0.4, chord[k], 0.7f, 0.0f, n);
  }
  addRoom(b, 0.5f, 0.5f);
  return finish("sound/kanyu.wav", b, kOverMusic);
}

// A falling horn line that lands on a long A minor chord.
bool gameOver(Noise& n) {
  Buffer b = make(3.4);
  synth::Patch h = pt::horn();
  h.gain = 0.3f;
  const float line[3] = {64, 62, 60};
  for (int k = 0; k < 3; ++k) synth::playNote(b, h, 0.32 * k, 0.28, line[k], 0.85f, 0.0f, n);
  synth::Patch str = pt::strings(0.2f);
  str.gain = 0.16f;
  str.amp.release = 0.8f;
  for (float m : {45.0f, 52.0f, 57.0f, 60.0f, 64.0f}) synth::playNote(b, str, 0.96, 1.3, m, 0.8f, 0.0f, n);
  synth::playNote(b, h, 0.96, 1.2, 57, 0.8f, 0.0f, n);
  synth::drumTom(b, 0.96, 0.8f, 65.0f, 0.0f);
  addRoom(b, 0.7f, 0.75f);
  return finish("sound/gameover.wav", b, kOverMusic);
}

// Fanfare: two quick pickups into a bright C major chord, with a rising swoosh.
bool goToNext(Noise& n) {
  Buffer b = make(1.3);
  synth::Patch br = pt::brass();
  br.gain = 0.25f;
  synth::playNote(b, br, 0.0, 0.08, 67, 0.8f, 0.0f, n);
  synth::playNote(b, br, 0.12, 0.08, 67, 0.85f, 0.0f, n);
  for (float m : {60.0f, 64.0f, 67.0f, 72.0f}) synth::playNote(b, br, 0.24, 0.55, m, 0.9f, 0.0f, n);
  synth::playNote(b, pt::bell(0.8f), 0.24, 0.1, 84, 0.7f, 0.0f, n);
  synth::playSweep(b, Wave::Noise, 0.0, 0.26, 1.0f, 1.0f, 0.15f, 0.0f, 0.2f, 6000.0f, n);
  addRoom(b, 0.5f, 0.6f);
  return finish("sound/go_to_next.wav", b, kOverMusic);
}

// The village is hurt: a dull thud and a falling two-note alarm.
bool lifeMinus(Noise& n) {
  Buffer b = make(0.55);
  synth::drumKick(b, 0.0, 0.9f, 0.8f);
  synth::Patch p;
  p.wave = Wave::Square;
  p.cutoff = 2000.0f;
  p.amp = {0.003f, 0.1f, 0.8f, 0.05f};
  p.gain = 0.3f;
  synth::playNote(b, p, 0.02, 0.12, 76, 0.9f, 0.0f, n);
  synth::playNote(b, p, 0.17, 0.2, 71, 0.9f, 0.0f, n);
  return finish("sound/life_minus.wav", b, kOverMusic);
}

bool menuOpen(Noise& n) {
  Buffer b = make(0.3);
  synth::playSweep(b, Wave::Noise, 0.0, 0.16, 1.0f, 1.0f, 0.35f, 0.0f, 0.1f, 3500.0f, n);
  synth::playSweep(b, Wave::Sine, 0.0, 0.12, 500.0f, 1100.0f, 0.3f, 0.0f, 0.04f, 6000.0f, n);
  synth::playNote(b, pt::bell(0.25f), 0.11, 0.05, 84, 0.6f, 0.0f, n);
  return finish("sound/menu_open.wav", b, kOverMusic);
}

// A quick climbing shimmer of chimes.
bool saveLoad(Noise& n) {
  Buffer b = make(1.0);
  synth::Patch chime = pt::bell(0.5f);
  chime.fmRatio = 2.0f;
  chime.fmIndex = 1.5f;
  const float notes[6] = {72, 76, 79, 84, 88, 91};
  for (int k = 0; k < 6; ++k) synth::playNote(b, chime, 0.04 * k, 0.08, notes[k], 0.7f + 0.05f * k, 0.0f, n);
  addRoom(b, 0.7f, 0.6f);
  return finish("sound/save_load.wav", b, kOverMusic);
}

bool click(Noise& n) {
  Buffer b = make(0.035);
  synth::playSweep(b, Wave::Sine, 0.0, 0.03, 1500.0f, 900.0f, 0.8f, 0.0f, 0.0003f, 8000.0f, n);
  synth::playSweep(b, Wave::Noise, 0.0, 0.006, 1.0f, 1.0f, 0.3f, 0.0f, 0.0002f, 8000.0f, n);
  return finish("sound/click.wav", b, kBrief - 3.0);  // a few milliseconds: briefer still
}

// A gentle goodbye: a falling fifth on piano with a soft sigh under it.
bool dismissed(Noise& n) {
  Buffer b = make(0.8);
  synth::Patch ep = pt::epiano();
  ep.gain = 0.35f;
  synth::playNote(b, ep, 0.0, 0.15, 79, 0.8f, 0.0f, n);
  synth::playNote(b, ep, 0.16, 0.35, 72, 0.8f, 0.0f, n);
  synth::playSweep(b, Wave::Noise, 0.0, 0.35, 1.0f, 1.0f, 0.08f, 0.0f, 0.05f, 1500.0f, n);
  addRoom(b, 0.4f, 0.5f);
  return finish("sound/jokyo.wav", b, kOverMusic);
}

} // namespace

// One generator with a fixed seed passes through the effects in this order, so runs repeat
// exactly. Moving or adding an effect changes the noise handed to those after it, and with it
// their files.
bool generateSoundEffects() {
  Noise n(0x5EED0A11u);
  bool ok = true;
  // Using &= rather than && keeps going after a failure, so one unwritable file does not stop the
  // rest.
  ok &= hit(n);
  ok &= levelUp(n);
  ok &= error(n);
  ok &= obstacleRemoved(n);
  ok &= defeated(n);
  ok &= waveAppears(n);
  ok &= placed(n);
  ok &= recruited(n);
  ok &= gameOver(n);
  ok &= goToNext(n);
  ok &= lifeMinus(n);
  ok &= menuOpen(n);
  ok &= saveLoad(n);
  ok &= click(n);
  ok &= dismissed(n);
  return ok;
}

} // namespace audio
