#pragma once
// A small synthesiser for the generated sounds: seeded noise, band-limited oscillators, envelopes, filters,
// note and drum voices, and the send effects. Buffers can be cyclic, so a music loop's tails wrap to its start.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr float kPi = 3.14159265358979f;

// Seeded xorshift: the same seed gives the same noise on every run and machine.
struct Noise {
  uint32_t state = 0x9E3779B9u;
  explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
  uint32_t bits() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  float next() { return static_cast<float>(bits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
};

// Stereo float buffer. When cyclic, writes past the end wrap to the start (music loops).
struct Buffer {
  int rate = 44100;
  bool cyclic = false;
  std::vector<float> left, right;

  Buffer() = default;
  Buffer(int sampleRate, size_t frames, bool isCyclic) : rate(sampleRate), cyclic(isCyclic), left(frames), right(frames) {}
  size_t frames() const { return left.size(); }
  void clear();
  // Adds a sample at a frame index that may lie past the end.
  void add(size_t i, float l, float r) {
    size_t n = left.size();
    if (i >= n) {
      if (!cyclic || n == 0) return;
      i %= n;
    }
    left[i] += l;
    right[i] += r;
  }
  void mixFrom(const Buffer& other, float gain);
  float peak() const;
  void scale(float gain);
};

float midiToHz(float midi);

enum class Wave : uint8_t { Sine, Triangle, Saw, Square, Pulse, Noise };

struct Adsr {
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;  // seconds, sustain as level
};

// One instrument. Oscillators pass a state-variable filter; a second sine can frequency-modulate the first.
struct Patch {
  Wave wave = Wave::Saw;
  Wave wave2 = Wave::Saw;
  float mix2 = 0.0f;        // level of the second oscillator
  float semis2 = 0.0f;      // its pitch offset in semitones
  float detune = 0.0f;      // cents between the two oscillators (spread both ways)
  float pulseWidth = 0.5f;  // for Wave::Pulse
  float noiseMix = 0.0f;    // breath added to the oscillators
  Adsr amp;
  float cutoff = 18000.0f;  // filter base in Hz
  float keyTrack = 0.0f;    // fraction of the note frequency added to the cutoff
  float envCutoff = 0.0f;   // Hz added by the filter envelope at its peak
  Adsr filt{0.001f, 0.2f, 0.0f, 0.1f};
  float resonance = 0.1f;   // 0..0.95
  bool highpass = false;
  float fmRatio = 0.0f;     // modulator frequency as a multiple of the note (0 = no FM)
  float fmIndex = 0.0f;     // modulation depth at the start
  float fmDecay = 0.3f;     // seconds for the depth to fall to a third
  float fmSustain = 0.2f;   // fraction of the depth kept
  float vibDepth = 0.0f;    // semitones
  float vibRate = 5.0f;
  float vibDelay = 0.25f;
  float scoop = 0.0f;       // semitones below the note the pitch starts at
  float scoopTime = 0.03f;
  float gain = 0.2f;
  bool pluck = false;       // Karplus-Strong string in place of the oscillators
  float pluckTone = 0.3f;   // 0 bright .. 1 dull pluck
  float pluckDecay = 1.5f;  // seconds for the string to fall by 60 dB
};

// A note from start for dur seconds (then its release), at velocity 0..1 and pan -1..1.
void playNote(Buffer& out, const Patch& p, double start, double dur, float midi, float velocity, float pan, Noise& noise);

// A pitch sweep with its own envelope, for effects: frequency glides exponentially from f0 to f1.
void playSweep(Buffer& out, Wave wave, double start, double dur, float f0, float f1, float gain, float pan,
               float attack, float cutoff, Noise& noise);

// Drum voices, synthesised from sines and filtered noise.
void drumKick(Buffer& out, double start, float velocity, float tone = 1.0f);
void drumSnare(Buffer& out, double start, float velocity, Noise& noise, float pan = 0.0f);
void drumHat(Buffer& out, double start, float velocity, bool open, Noise& noise, float pan = 0.2f);
void drumClap(Buffer& out, double start, float velocity, Noise& noise);
void drumTom(Buffer& out, double start, float velocity, float hz, float pan);
void drumCrash(Buffer& out, double start, float velocity, float length, Noise& noise, float pan = -0.2f);
void drumShaker(Buffer& out, double start, float velocity, Noise& noise, float pan = 0.3f);
void drumRim(Buffer& out, double start, float velocity, float pan);

// Send effects work in place. On a cyclic buffer they first run over the end of the loop to settle,
// so their tails from the end carry into the start.
void applyDelay(Buffer& b, double seconds, float feedback, float damp, bool pingPong);
void applyReverb(Buffer& b, float roomSize, float damp);
void applyChorus(Buffer& b, float depthMs, float rateHz, float mix);
// One-pole low cut on the whole mix.
void applyLowCut(Buffer& b, float hz);
// Leaves samples below knee alone and bends the rest smoothly towards the ceiling.
void softClip(Buffer& b, float knee, float ceiling);

} // namespace synth
