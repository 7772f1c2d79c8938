// Drum voices, synthesised from sines and filtered noise.
#include "tools/assetgen/Synth.h"

#include "tools/assetgen/SynthDsp.h"

#include <cmath>

namespace synth {

// A falling sine for the body plus a 1800 Hz tick that dies within a few milliseconds. The same
// sample goes to both sides, so the kick sits in the centre.
void drumKick(Buffer& out, double start, float velocity, float tone) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(0.45, rate);
  float ph = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    // The pitch drops from 158 Hz towards 48 with a time constant of 35 ms, standing near 88 after
    // the first 35 ms, all scaled by tone. Since it moves, the phase is summed step by step rather
    // than computed from t.
    float hz = tone * (48.0f + 110.0f * std::exp(-t / 0.035f));
    ph += hz / rate;
    float body = std::sin(2.0f * kPi * ph) * std::exp(-t / 0.16f);
    float click = std::sin(2.0f * kPi * 1800.0f * t) * std::exp(-t / 0.003f) * 0.25f;
    // Fades the last 200 frames to avoid a click at the cut. The test adds to i because n - 200
    // would wrap around for an unsigned n below 200.
    float fade = i + 200 > n ? static_cast<float>(n - i) / 200.0f : 1.0f;
    float s = (body + click) * velocity * 0.9f * fade;
    dst.put(s, s);
  }
}

// Two fixed sines give the drum's skin and filtered noise its rattle. The rattle decays more
// slowly, at 75 ms against 45, so it outlasts the tone.
void drumSnare(Buffer& out, double start, float velocity, Noise& noise, float pan) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(0.28, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  Svf hp, lp;
  hp.set(1800.0f, 0.2f, rate);
  lp.set(9000.0f, 0.1f, rate);  // the wires, not hiss
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float tone = (std::sin(2.0f * kPi * 185.0f * t) + 0.5f * std::sin(2.0f * kPi * 330.0f * t)) * std::exp(-t / 0.045f);
    // run() is called for its side effect: it leaves the high-pass output in hp.high, which the
    // next filter takes. The order matters, and together they keep roughly 1800 to 9000 Hz.
    hp.run(noise.next());
    float rattle = lp.run(hp.high) * 1.2f * std::exp(-t / 0.075f);
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = (0.55f * tone + 0.8f * rattle) * velocity * 0.8f * fade;
    dst.put(s * gl, s * gr);
  }
}

namespace {
// Six detuned squares through a high band: the metallic body of hats and cymbals.
struct Metal {
  float ph[6] = {0, 0, 0, 0, 0, 0};
  float next(int rate) {
    static const float kHz[6] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    float v = 0.0f;
    for (int k = 0; k < 6; ++k) {
      // The 1.7 lifts the whole set, so the lowest square runs at about 349 Hz and the highest at
      // 1360. Each step is far below one cycle at audio rates, so one subtraction is enough to
      // wrap.
      ph[k] += kHz[k] * 1.7f / rate;
      if (ph[k] >= 1.0f) ph[k] -= 1.0f;
      v += ph[k] < 0.5f ? 1.0f : -1.0f;
    }
    return v / 6.0f;
  }
};

void metalHit(Buffer& out, double start, float velocity, float decay, float length, float hpHz, float noiseMix,
              Noise& noise, float pan) {
  // Hats and crashes share this voice: decay shapes the ring, while length cuts it off with a
  // linear fade to zero.
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(length, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  Metal metal;
  Svf hp, bp;
  hp.set(hpHz, 0.3f, rate);
  bp.set(9500.0f, 0.2f, rate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float src = metal.next(rate) * (1.0f - noiseMix) + noise.next() * noiseMix;
    bp.run(src);
    // The high-pass hears the band around 9500 Hz plus 30 % of the raw source, so some of the
    // sound outside that band survives.
    hp.run(bp.band + 0.3f * src);
    // The rise over 0.8 ms, about 35 samples at 44100, softens the onset.
    float env = std::exp(-t / decay) * std::min(1.0f, t / 0.0008f);
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = hp.high * env * velocity * fade;
    dst.put(s * gl, s * gr);
  }
}
} // namespace

// A closed hat decays in 22 ms and an open one in 120. Voices only add to the buffer, so a closed
// hat does not cut off an open one still ringing.
void drumHat(Buffer& out, double start, float velocity, bool open, Noise& noise, float pan) {
  metalHit(out, start, velocity * 0.75f, open ? 0.12f : 0.022f, open ? 0.45f : 0.09f, 7000.0f, 0.5f, noise, pan);
}

void drumCrash(Buffer& out, double start, float velocity, float length, Noise& noise, float pan) {
  // The decay is tied to the length, so by the end the ring has dropped to e^-3.3, about 4 %,
  // before the linear fade is counted.
  metalHit(out, start, velocity * 0.4f, length * 0.3f, length, 4500.0f, 0.65f, noise, pan);
}

void drumClap(Buffer& out, double start, float velocity, Noise& noise) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(0.25, rate);
  Svf bp;
  bp.set(1300.0f, 0.5f, rate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    // Three short bursts at 0, 11 and 22 ms imitate several hands, and the longer tail sets in
    // with the last. The test on tk is needed because the exponential of a burst yet to come would
    // be huge: about 245 for the third at t = 0.
    float burst = 0.0f;
    for (int k = 0; k < 3; ++k) {
      float tk = t - 0.011f * k;
      if (tk >= 0.0f) burst += std::exp(-tk / 0.004f);
    }
    float tail = t > 0.022f ? std::exp(-(t - 0.022f) / 0.07f) : 0.0f;
    bp.run(noise.next());
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = bp.band * (burst * 0.8f + tail) * velocity * 2.0f * fade;
    dst.put(s, s);
  }
}

void drumTom(Buffer& out, double start, float velocity, float hz, float pan) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(0.5, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  float ph = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    // The pitch starts at 1.6 times hz and settles on it: a 100 Hz tom begins at 160 and is near
    // 122 after 50 ms.
    float f = hz * (1.0f + 0.6f * std::exp(-t / 0.05f));
    ph += f / rate;
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = std::sin(2.0f * kPi * ph) * std::exp(-t / 0.16f) * velocity * 0.6f * fade;
    dst.put(s * gl, s * gr);
  }
}

void drumShaker(Buffer& out, double start, float velocity, Noise& noise, float pan) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(0.09, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  Svf bp;
  bp.set(6500.0f, 0.4f, rate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    // The slow rise of 12 ms makes a swish rather than a hit. There is no closing fade: at 90 ms
    // the decay is down to about 5 %.
    float env = std::min(1.0f, t / 0.012f) * std::exp(-t / 0.03f);
    bp.run(noise.next());
    float s = bp.band * env * velocity * 0.5f;
    dst.put(s * gl, s * gr);
  }
}

void drumRim(Buffer& out, double start, float velocity, float pan) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(0.05, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    // Both pitches are constant, so the sines can be taken straight from t. The 8 ms decay leaves
    // about 0.2 % at the 50 ms cut, too little to need a fade.
    float v = std::sin(2.0f * kPi * 1700.0f * t) * 0.6f + std::sin(2.0f * kPi * 520.0f * t);
    float s = v * std::exp(-t / 0.008f) * velocity * 0.4f;
    dst.put(s * gl, s * gr);
  }
}

} // namespace synth
