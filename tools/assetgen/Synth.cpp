// Oscillators, envelopes and the note and sweep voices.
#include "tools/assetgen/Synth.h"

#include "tools/assetgen/SynthDsp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace synth {

void Buffer::clear() {
  // An empty buffer has nothing to zero, and its data pointers may be null, which memset must not
  // be given. The length stays as it was.
  if (left.empty()) return;
  std::memset(left.data(), 0, left.size() * sizeof(float));
  std::memset(right.data(), 0, right.size() * sizeof(float));
}

// Adds on top of what is already here, over the shorter of the two lengths. The target does not
// grow, so a longer source loses its tail, and the rates are not compared.
void Buffer::mixFrom(const Buffer& other, float gain) {
  const size_t n = std::min(frames(), other.frames());
  float* l = left.data();
  float* r = right.data();
  const float* ol = other.left.data();
  const float* orr = other.right.data();
  for (size_t i = 0; i < n; ++i) {
    l[i] += ol[i] * gain;
    r[i] += orr[i] * gain;
  }
}

// The largest absolute sample of both channels, or 0 for an empty or silent buffer, so check it
// before dividing by it.
float Buffer::peak() const {
  float p = 0.0f;
  for (size_t i = 0; i < frames(); ++i) p = std::max(p, std::max(std::fabs(left[i]), std::fabs(right[i])));
  return p;
}

void Buffer::scale(float gain) {
  for (size_t i = 0; i < frames(); ++i) {
    left[i] *= gain;
    right[i] *= gain;
  }
}

// Equal temperament from note 69 at 440 Hz: note 81 gives 880. Fractions are allowed and fall
// between the semitones.
float midiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

namespace {

// Smooths the step of a band-limited saw or square.
float polyBlep(float t, float dt) {
  // Just after the jump the correction runs from -1 at t = 0 up to 0 at t = dt. The branch below
  // mirrors it before the jump, rising from 0 to +1, and elsewhere the wave is left alone.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// ph is the phase in cycles, from 0 up to 1, and dt is the cycles per sample, which sets how wide
// the smoothing around a jump is.
float oscillator(Wave w, float ph, float dt, float pw, Noise& noise) {
  switch (w) {
    case Wave::Sine: return std::sin(2.0f * kPi * ph);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(ph - 0.5f);
    case Wave::Saw: return 2.0f * ph - 1.0f - polyBlep(ph, dt);
    case Wave::Square: pw = 0.5f; [[fallthrough]];
    case Wave::Pulse: {
      float v = ph < pw ? 1.0f : -1.0f;
      v += polyBlep(ph, dt);
      // Shifts the phase so that the falling edge at pw lands on 0, where polyBlep expects its
      // jump. With pw = 0.25, a phase of 0.25 gives q = 1, which wraps to 0.
      float q = ph + 1.0f - pw;
      if (q >= 1.0f) q -= 1.0f;
      v -= polyBlep(q, dt);
      return v;
    }
    case Wave::Noise: return noise.next();
  }
  return 0.0f;
}

// Envelope stepped one sample at a time: linear attack, exponential decay, smooth release to silence.
struct Env {
  Adsr e;
  float level = 0.0f, relStart = 0.0f, step = 0.0f, decayCoef = 0.0f, relLen = 1.0f, relPos = 0.0f;
  int stage = 0;  // 0 attack, 1 decay, 2 release, 3 done
  Env(const Adsr& adsr, int rate) : e(adsr) {
    // Times shorter than one sample count as one, so a zero attack reaches full level on the first
    // step and nothing divides by zero.
    step = 1.0f / std::max(1.0f, e.attack * rate);
    // After the decay time the distance to the sustain level has shrunk to e^-5, under 1 % of what
    // it was.
    decayCoef = std::exp(-5.0f / std::max(1.0f, e.decay * rate));
    relLen = std::max(1.0f, e.release * rate);
  }
  void gateOff() {
    // The release starts from the level reached so far, so a note let go during its attack does
    // not jump. A second call changes nothing.
    if (stage < 2) {
      stage = 2;
      relStart = level;
      relPos = 0.0f;
    }
  }
  float next() {
    switch (stage) {
      case 0:
        level += step;
        if (level >= 1.0f) {
          level = 1.0f;
          stage = 1;
        }
        break;
      case 1: level = e.sustain + (level - e.sustain) * decayCoef; break;
      case 2: {
        relPos += 1.0f;
        float x = 1.0f - relPos / relLen;
        if (x <= 0.0f) {
          stage = 3;
          level = 0.0f;
        } else {
          // Squaring makes the fall quick at first and gentle at the end: halfway through, a
          // quarter of the starting level is left.
          level = relStart * x * x;
        }
        break;
      }
      default: level = 0.0f;
    }
    return level;
  }
};

} // namespace

// Mixes one note into out from start onwards. Each sample takes its envelope level, then its
// pitch, then a raw voice (string, FM or oscillator), then the filter, and is panned last. The
// gate lasts dur seconds and the release rings on after it.
void playNote(Buffer& out, const Patch& p, double start, double dur, float midi, float velocity, float pan, Noise& noise) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t gate = frameOf(dur, rate);
  const size_t total = gate + frameOf(p.amp.release, rate) + 1;
  const float baseHz = midiToHz(midi);
  // The detune in cents is split both ways: a detune of 5 raises the second oscillator by 5 and
  // lowers the first by 5, so they beat 10 cents apart.
  const float ratio2 = std::exp2(p.semis2 / 12.0f) * std::exp2(p.detune / 1200.0f);
  const float ratio1 = std::exp2(-p.detune / 1200.0f);
  float gl, gr;
  panGains(pan, gl, gr);
  const float amp = p.gain * velocity;

  Env env(p.amp, rate);
  Env fenv(p.filt, rate);
  // A wide-open lowpass with no envelope would change little, so it is skipped. Plucked strings
  // take their tone from the burst and skip it as well.
  const bool filtered = !p.pluck && (p.cutoff < 17000.0f || p.envCutoff > 0.0f || p.highpass);
  Svf svf;
  const bool pitchMoves = p.vibDepth > 0.0f || p.scoop > 0.0f;
  float ph1 = 0.0f, ph2 = 0.0f, phm = 0.0f;
  float fmDepth = p.fmIndex;
  // The sidebands of an FM voice reach about (index + 2) modulator steps above the note; a high note with a bright
  // ratio runs faster than the sample rate and is filtered back down.
  const int fmFactor = p.fmRatio > 0.0f ? fmOversampling(baseHz * (1.0f + p.fmRatio * (p.fmIndex + 2.0f)), rate) : 1;
  Decimator down(fmFactor, rate);
  // One step at the raised rate: it pushes a sample to the decimator and moves both phases. The
  // floor takes off whole cycles, however many a fast modulator covers in a step.
  auto fmStep = [&](float carrierHz, float depth) {
    phm += carrierHz * p.fmRatio / (rate * fmFactor);
    if (phm >= 1.0f) phm -= std::floor(phm);
    down.push(std::sin(2.0f * kPi * ph1 + depth * std::sin(2.0f * kPi * phm)));
    ph1 += carrierHz * ratio1 / (rate * fmFactor);
    if (ph1 >= 1.0f) ph1 -= std::floor(ph1);
  };
  // Run ahead by the filter's lag, so the filtered voice starts where the plain one would.
  if (fmFactor > 1)
    for (int k = 0; k < down.delay(); ++k) fmStep(baseHz, p.fmIndex);
  // After fmDecay seconds about a third (e^-1.1) of the extra depth above the sustained index is
  // left.
  const float fmCoef = std::exp(-1.1f / std::max(1.0f, p.fmDecay * rate));

  // Karplus-Strong string: a noise burst circulating in a delay line one period long.
  std::vector<float> line;
  float delayLen = 0.0f, loss = 1.0f, prev = 0.0f;
  size_t w = 0;
  if (p.pluck) {
    // The averaging in the loop delays the string by another half sample, so the line is that much
    // shorter than the period. At a rate of 44100, a 441 Hz note has a period of 100 samples and a
    // delay of 99.5.
    delayLen = std::max(2.0f, rate / baseHz - 0.5f);
    // The spare slots keep the write position clear of the samples still waiting to be read.
    line.assign(static_cast<size_t>(delayLen) + 4, 0.0f);
    float lp = 0.0f, tone = std::clamp(1.0f - p.pluckTone, 0.05f, 1.0f);
    for (size_t i = 0; i < static_cast<size_t>(delayLen); ++i) {
      lp += tone * (noise.next() - lp);
      line[i] = lp;
    }
    w = static_cast<size_t>(delayLen);
    // The loss is applied once per period and reaches 0.001, or -60 dB, after pluckDecay seconds.
    // At 100 Hz and 2 s that is 200 passes at about 0.966 each. The averaging takes off more,
    // mostly from the high partials.
    loss = std::pow(0.001f, 1.0f / (baseHz * std::max(0.05f, p.pluckDecay)));
  }

  float hz = baseHz;
  for (size_t i = 0; i < total; ++i) {
    // Both envelopes are released before they are stepped, so sample number gate is already part
    // of the release.
    if (i == gate) {
      env.gateOff();
      fenv.gateOff();
    }
    float a = env.next();
    if (env.stage == 3) break;
    const float t = static_cast<float>(i) / rate;
    // The pitch is worked out on every eighth sample and held in between, which saves the
    // exponentials.
    if (pitchMoves && (i & 7) == 0) {
      float semis = 0.0f;
      if (p.scoop > 0.0f && t < p.scoopTime) {
        // The scoop starts p.scoop semitones low and eases up to the note: a scoop of 2 is 0.5
        // below it at half time.
        float x = 1.0f - t / p.scoopTime;
        semis -= p.scoop * x * x;
      }
      if (p.vibDepth > 0.0f && t > p.vibDelay) {
        float ramp = std::min(1.0f, (t - p.vibDelay) / 0.3f);
        semis += p.vibDepth * ramp * std::sin(2.0f * kPi * p.vibRate * t);
      }
      hz = baseHz * std::exp2(semis / 12.0f);
    }
    float v;
    // The string's delay is fixed at the start, so scoop and vibrato do not reach it, and neither
    // do the second oscillator or the noise mix.
    if (p.pluck) {
      size_t n = line.size();
      float rp = static_cast<float>(w) - delayLen;
      while (rp < 0.0f) rp += static_cast<float>(n);
      size_t i0 = static_cast<size_t>(rp);
      float frac = rp - static_cast<float>(i0);
      float* ln = line.data();
      float y0 = ln[i0 % n], y1 = ln[(i0 + 1) % n];
      float y = y0 + (y1 - y0) * frac;
      float s = loss * 0.5f * (y + prev);
      prev = y;
      ln[w % n] = s;
      w = (w + 1) % n;
      v = y;
    } else {
      const float dt1 = hz * ratio1 / rate;
      if (fmFactor > 1) {
        // All the substeps of this sample use the depth from before the decay step.
        const float depth = fmDepth;
        fmDepth = p.fmIndex * p.fmSustain + (fmDepth - p.fmIndex * p.fmSustain) * fmCoef;
        for (int k = 0; k < fmFactor; ++k) fmStep(hz, depth);
        v = down.out();
      } else if (p.fmRatio > 0.0f) {
        phm += hz * p.fmRatio / rate;
        if (phm >= 1.0f) phm -= std::floor(phm);
        float depth = p.fmIndex * p.fmSustain + (fmDepth - p.fmIndex * p.fmSustain);
        fmDepth = p.fmIndex * p.fmSustain + (fmDepth - p.fmIndex * p.fmSustain) * fmCoef;
        v = std::sin(2.0f * kPi * ph1 + depth * std::sin(2.0f * kPi * phm));
      } else {
        v = oscillator(p.wave, ph1, dt1, p.pulseWidth, noise);
      }
      // With oversampling, fmStep has already moved the first phase, and moving it again here
      // would raise the pitch.
      if (fmFactor == 1) {
        ph1 += dt1;
        if (ph1 >= 1.0f) ph1 -= std::floor(ph1);
      }
      if (p.mix2 > 0.0f) {
        const float dt2 = hz * ratio2 / rate;
        v += p.mix2 * oscillator(p.wave2, ph2, dt2, p.pulseWidth, noise);
        ph2 += dt2;
        if (ph2 >= 1.0f) ph2 -= std::floor(ph2);
      }
      if (p.noiseMix > 0.0f) v += p.noiseMix * noise.next();
    }
    if (filtered) {
      float fe = fenv.next();
      // The envelope steps on each sample, but the coefficients are renewed on every sixteenth.
      // Sample 0 is one of those, so the filter is set before its first run.
      if ((i & 15) == 0) svf.set(p.cutoff + p.keyTrack * hz + p.envCutoff * fe, p.resonance, rate);
      float lo = svf.run(v);
      // The highpass output is a by-product of the same run, so run has to come first in either
      // mode.
      v = p.highpass ? svf.high : lo;
    }
    const float s = v * a * amp;
    dst.put(s * gl, s * gr);
  }
}

void playSweep(Buffer& out, Wave wave, double start, double dur, float f0, float f1, float gain, float pan,
               float attack, float cutoff, Noise& noise) {
  const int rate = out.rate;
  Writer dst(out, frameOf(start, rate));
  const size_t n = frameOf(dur, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  Svf svf;
  svf.set(cutoff, 0.1f, rate);
  float ph = 0.0f;
  // The glide is even in octaves, so both frequencies must be above zero. From 200 to 800 Hz the
  // ratio is 2, and halfway the pitch is 400 Hz.
  const float ratio = std::log2(f1 / f0);
  for (size_t i = 0; i < n; ++i) {
    float x = static_cast<float>(i) / n;
    float hz = f0 * std::exp2(ratio * x);
    float dt = hz / rate;
    float v = svf.run(oscillator(wave, ph, dt, 0.5f, noise));
    ph += dt;
    // Subtracting once is enough as long as hz stays below the sample rate.
    if (ph >= 1.0f) ph -= 1.0f;
    float t = static_cast<float>(i) / rate;
    // A linear attack times a squared fade that nears silence at the end of dur, with no separate
    // release. The floor on attack keeps a zero from dividing.
    float a = std::min(1.0f, t / std::max(attack, 0.0005f)) * (1.0f - x) * (1.0f - x);
    dst.put(v * a * gain * gl, v * a * gain * gr);
  }
}

} // namespace synth
