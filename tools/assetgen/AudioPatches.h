#pragma once
// The instrument presets the songs and effects share, so the soundtrack keeps one palette.
#include "tools/assetgen/Synth.h"

namespace audio::patches {

using synth::Patch;
using synth::Wave;

// Saw bass with a square sub an octave down and a plucky filter.
inline Patch bass(float cutoff = 260.0f, float envAmount = 1400.0f) {
  Patch p;
  p.wave = Wave::Saw;
  p.wave2 = Wave::Square;
  p.mix2 = 0.6f;
  p.semis2 = -12.0f;
  p.cutoff = cutoff;
  p.envCutoff = envAmount;
  p.filt = {0.002f, 0.16f, 0.15f, 0.08f};
  p.resonance = 0.25f;
  p.amp = {0.003f, 0.25f, 0.75f, 0.05f};
  p.gain = 0.32f;
  return p;
}

// Round sine-and-triangle bass for the quiet songs.
inline Patch softBass() {
  Patch p;
  p.wave = Wave::Triangle;
  p.wave2 = Wave::Sine;
  p.mix2 = 0.8f;
  p.cutoff = 700.0f;
  p.amp = {0.01f, 0.6f, 0.6f, 0.25f};
  p.gain = 0.38f;
  return p;
}

// Two detuned saws with a swelling filter and a slight scoop, like a brass section.
inline Patch brass() {
  Patch p;
  p.wave = Wave::Saw;
  p.wave2 = Wave::Saw;
  p.mix2 = 0.9f;
  p.detune = 9.0f;
  p.cutoff = 500.0f;
  p.keyTrack = 1.0f;
  p.envCutoff = 2600.0f;
  p.filt = {0.05f, 0.35f, 0.35f, 0.2f};
  p.resonance = 0.15f;
  p.amp = {0.025f, 0.3f, 0.8f, 0.18f};
  p.scoop = 0.6f;
  p.scoopTime = 0.05f;
  p.gain = 0.15f;
  return p;
}

// Horn: darker and slower than the brass, for the title.
inline Patch horn() {
  Patch p = brass();
  p.cutoff = 350.0f;
  p.keyTrack = 0.8f;
  p.envCutoff = 1300.0f;
  p.filt = {0.12f, 0.5f, 0.45f, 0.3f};
  p.amp = {0.07f, 0.4f, 0.85f, 0.35f};
  p.vibDepth = 0.08f;
  p.vibRate = 4.8f;
  p.gain = 0.15f;
  return p;
}

// Square lead with a touch of saw and delayed vibrato.
inline Patch lead() {
  Patch p;
  p.wave = Wave::Square;
  p.wave2 = Wave::Saw;
  p.mix2 = 0.5f;
  p.detune = 6.0f;
  p.cutoff = 1800.0f;
  p.keyTrack = 1.5f;
  p.envCutoff = 1500.0f;
  p.filt = {0.01f, 0.25f, 0.3f, 0.1f};
  p.amp = {0.012f, 0.25f, 0.78f, 0.12f};
  p.vibDepth = 0.16f;
  p.vibRate = 5.6f;
  p.vibDelay = 0.22f;
  p.gain = 0.2f;
  return p;
}

// Bowed strings: detuned saws, soft attack, gentle vibrato.
inline Patch strings(float attack = 0.25f) {
  Patch p;
  p.wave = Wave::Saw;
  p.wave2 = Wave::Saw;
  p.mix2 = 1.0f;
  p.detune = 11.0f;
  p.cutoff = 1500.0f;
  p.keyTrack = 0.6f;
  p.amp = {attack, 0.8f, 0.85f, 0.6f};
  p.vibDepth = 0.07f;
  p.vibRate = 5.0f;
  p.vibDelay = 0.35f;
  p.gain = 0.07f;
  return p;
}

// Warm pad for sustained chords.
inline Patch pad() {
  Patch p = strings(0.45f);
  p.wave2 = Wave::Pulse;
  p.pulseWidth = 0.3f;
  p.cutoff = 900.0f;
  p.keyTrack = 0.3f;
  p.vibDepth = 0.0f;
  p.amp = {0.45f, 1.0f, 0.8f, 0.9f};
  p.gain = 0.06f;
  return p;
}

// FM electric piano: a bright tine that mellows.
inline Patch epiano() {
  Patch p;
  p.wave = Wave::Sine;
  p.fmRatio = 1.0f;
  p.fmIndex = 2.2f;
  p.fmDecay = 0.45f;
  p.fmSustain = 0.15f;
  p.wave2 = Wave::Sine;
  p.mix2 = 0.15f;
  p.semis2 = 12.0f;
  p.amp = {0.002f, 1.4f, 0.15f, 0.35f};
  p.gain = 0.16f;
  return p;
}

// Inharmonic FM bell: glockenspiel and chime.
inline Patch bell(float decay = 1.2f) {
  Patch p;
  p.wave = Wave::Sine;
  p.fmRatio = 3.5f;
  p.fmIndex = 2.5f;
  p.fmDecay = 0.25f;
  p.fmSustain = 0.1f;
  p.amp = {0.001f, decay, 0.0f, 0.4f};
  p.gain = 0.22f;
  return p;
}

// FM marimba: a wooden knock with a short ring.
inline Patch marimba() {
  Patch p;
  p.wave = Wave::Sine;
  p.fmRatio = 4.0f;
  p.fmIndex = 1.6f;
  p.fmDecay = 0.04f;
  p.fmSustain = 0.0f;
  p.amp = {0.001f, 0.45f, 0.0f, 0.08f};
  p.gain = 0.22f;
  return p;
}

// Plucked string (harp or guitar): Karplus-Strong.
inline Patch harp(float decay = 2.5f, float tone = 0.35f) {
  Patch p;
  p.pluck = true;
  p.pluckDecay = decay;
  p.pluckTone = tone;
  p.amp = {0.001f, 1.0f, 1.0f, 0.5f};
  p.gain = 0.6f;
  return p;
}

// Breathy flute: sine with a little triangle and filtered breath.
inline Patch flute() {
  Patch p;
  p.wave = Wave::Sine;
  p.wave2 = Wave::Triangle;
  p.mix2 = 0.25f;
  p.noiseMix = 0.05f;
  p.cutoff = 2800.0f;
  p.keyTrack = 1.0f;
  p.amp = {0.07f, 0.4f, 0.85f, 0.25f};
  p.vibDepth = 0.12f;
  p.vibRate = 5.0f;
  p.vibDelay = 0.3f;
  p.scoop = 0.3f;
  p.scoopTime = 0.06f;
  p.gain = 0.2f;
  return p;
}

// Resonant saw pluck for electronic arpeggios.
inline Patch arpSaw(float cutoff, float envAmount) {
  Patch p;
  p.wave = Wave::Saw;
  p.wave2 = Wave::Pulse;
  p.pulseWidth = 0.25f;
  p.mix2 = 0.4f;
  p.detune = 5.0f;
  p.cutoff = cutoff;
  p.envCutoff = envAmount;
  p.filt = {0.001f, 0.12f, 0.0f, 0.05f};
  p.resonance = 0.55f;
  p.amp = {0.001f, 0.18f, 0.25f, 0.06f};
  p.gain = 0.2f;
  return p;
}

// Ocarina-like whistle for cheerful tunes.
inline Patch whistle() {
  Patch p;
  p.wave = Wave::Triangle;
  p.wave2 = Wave::Sine;
  p.mix2 = 0.6f;
  p.semis2 = 12.0f;
  p.noiseMix = 0.02f;
  p.cutoff = 3500.0f;
  p.amp = {0.02f, 0.2f, 0.75f, 0.1f};
  p.vibDepth = 0.1f;
  p.vibRate = 6.0f;
  p.vibDelay = 0.18f;
  p.gain = 0.2f;
  return p;
}

} // namespace audio::patches
