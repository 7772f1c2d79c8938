#pragma once
// A step sequencer for the music loops. A song is a tempo, a chord per bar and parts whose notes are written
// as text: melodies note by note, accompaniment as per-bar patterns over the current chord, drums as hit grids.
#include "tools/assetgen/Synth.h"

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

enum Drum : int { Kick, Snare, HatClosed, HatOpen, Clap, TomLow, TomMid, TomHigh, Crash, Shaker, Rim };

struct Chord {
  int root = 0;            // pitch class
  int bass = 0;            // pitch class of the bass note (slash chords)
  std::vector<int> tones;  // pitch classes
};

struct Event {
  int step = 0;
  int length = 1;    // steps
  float midi = 60;   // or the Drum for a drum part
  float velocity = 0.8f;
};

struct Part {
  synth::Patch patch;
  bool drums = false;
  float volume = 1.0f, pan = 0.0f, reverb = 0.0f, delay = 0.0f;
  float chorus = 0.0f;  // chorus mix on this part alone
  float duck = 0.0f;    // pumping against the beat, 0..1
  float humanise = 0.0f;  // random timing spread in milliseconds
  std::vector<Event> events;
};

struct Song {
  std::string file;
  uint32_t serial = 1;
  float bpm = 120.0f;
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  int bars = 16;
  float swing = 0.0f;  // delay of every second step, as a fraction of a step
  float delayBeats = 0.75f, delayFeedback = 0.35f, delayDamp = 0.3f;
  float reverbRoom = 0.7f, reverbDamp = 0.4f;
  float loudnessDb = -15.0f;  // RMS level the loop is driven to before its peaks are rounded off
  int rate = 44100;
  std::vector<Chord> chords;  // one per bar
  std::vector<Part> parts;

  int stepsPerBar() const { return stepsPerBeat * beatsPerBar; }
  int totalSteps() const { return stepsPerBar() * bars; }
  double stepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
  const Chord& chordAtStep(int step) const;

  // "Dm Bb C Dm/A ..." one chord per bar; "%" repeats the one before. The text is cycled to fill the bars.
  void setChords(const std::string& text);

  // Adds a part and returns its index (parts move when the vector grows, so callers keep indices).
  int addPart(const synth::Patch& patch, float volume, float pan, float reverb, float delay);
  int addDrumPart(float volume, float reverb);

  // Notes like "D5:4 F5:2 r:2 G#4 Bb3:8 _:4": name and octave (C4 = middle C) with a length in steps,
  // "r" a rest, "_" lengthens the note before; a length carries over until changed. Returns the step after.
  int melody(int part, int startStep, const std::string& text, float velocity = 0.8f, int transpose = 0);

  // Per-bar pattern over the chord of each bar, one character a step: '0'..'9' the chord tones voiced near
  // centre (climbing octaves), 'c' the whole chord, 'b' the bass note near centre, 'B' an octave above it,
  // 'f' the chord's fifth above the bass, '-' holds what sounds, '.' silence. A shorter pattern repeats within the bar.
  void pattern(int part, int fromBar, int toBar, const std::string& pat, int centre, float velocity = 0.8f);

  // Drum grid per bar: 'x' a hit, 'X' an accent, 'o' a ghost note, anything else nothing.
  void drums(int part, int fromBar, int toBar, Drum drum, const std::string& grid, float velocity = 0.8f);
  void hit(int part, int step, Drum drum, float velocity);
};

// Renders the song as a cyclic stereo loop, effects wrapped around the seam, its peaks rounded off and the whole set
// to the music's loudness (raw mixing levels when normalise is false, for balancing the parts).
synth::Buffer renderSong(const Song& song, bool normalise = true);

} // namespace audio
