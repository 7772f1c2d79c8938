#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

void Buffer::clear() {
  std::fill(left.begin(), left.end(), 0.0f);
  std::fill(right.begin(), right.end(), 0.0f);
}

void Buffer::mixFrom(const Buffer& other, float gain) {
  size_t n = std::min(frames(), other.frames());
  for (size_t i = 0; i < n; ++i) {
    left[i] += other.left[i] * gain;
    right[i] += other.right[i] * gain;
  }
}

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

float midiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

namespace {

void panGains(float pan, float& gl, float& gr) {
  float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi * 0.25f;
  gl = std::cos(a) * 1.41421356f;
  gr = std::sin(a) * 1.41421356f;
}

// Smooths the step of a band-limited saw or square.
float polyBlep(float t, float dt) {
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

float oscillator(Wave w, float ph, float dt, float pw, Noise& noise) {
  switch (w) {
    case Wave::Sine: return std::sin(2.0f * kPi * ph);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(ph - 0.5f);
    case Wave::Saw: return 2.0f * ph - 1.0f - polyBlep(ph, dt);
    case Wave::Square: pw = 0.5f; [[fallthrough]];
    case Wave::Pulse: {
      float v = ph < pw ? 1.0f : -1.0f;
      v += polyBlep(ph, dt);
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
    step = 1.0f / std::max(1.0f, e.attack * rate);
    decayCoef = std::exp(-5.0f / std::max(1.0f, e.decay * rate));
    relLen = std::max(1.0f, e.release * rate);
  }
  void gateOff() {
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
          level = relStart * x * x;
        }
        break;
      }
      default: level = 0.0f;
    }
    return level;
  }
};

// Topology-preserving state-variable filter.
struct Svf {
  float ic1 = 0.0f, ic2 = 0.0f, a1 = 1.0f, a2 = 0.0f, a3 = 0.0f, k = 2.0f;
  void set(float hz, float res, int rate) {
    hz = std::clamp(hz, 20.0f, rate * 0.45f);
    float g = std::tan(kPi * hz / rate);
    k = 2.0f - 2.0f * std::clamp(res, 0.0f, 0.95f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns the low-pass output; band and high are kept for callers that want them.
  float band = 0.0f, high = 0.0f;
  float run(float v0) {
    float v3 = v0 - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    band = v1;
    high = v0 - k * v1 - v2;
    return v2;
  }
};

size_t frameOf(double seconds, int rate) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * rate)); }

// Runs an effect over a buffer. On a cyclic buffer it first runs over the loop's last seconds to settle, so the
// tails from the end carry into the start; eight seconds outlast every delay and reverb tail used here.
template <typename F> void runEffect(Buffer& b, F&& f) {
  const size_t n = b.frames();
  if (b.cyclic) {
    const size_t settle = std::min(n, static_cast<size_t>(8 * b.rate));
    for (size_t i = n - settle; i < n; ++i) {
      float l = b.left[i], r = b.right[i];
      f(l, r, i);
    }
  }
  float* left = b.left.data();
  float* right = b.right.data();
  for (size_t i = 0; i < n; ++i) f(left[i], right[i], i);
}

// An LFO rate that fits a whole number of cycles into a loop, so the modulation meets itself at the seam.
float loopRate(const Buffer& b, float hz) {
  if (!b.cyclic || b.frames() == 0) return hz;
  double len = static_cast<double>(b.frames()) / b.rate;
  double cycles = std::max(1.0, std::round(hz * len));
  return static_cast<float>(cycles / len);
}

} // namespace

void playNote(Buffer& out, const Patch& p, double start, double dur, float midi, float velocity, float pan, Noise& noise) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t gate = frameOf(dur, rate);
  const size_t total = gate + frameOf(p.amp.release, rate) + 1;
  const float baseHz = midiToHz(midi);
  const float ratio2 = std::exp2(p.semis2 / 12.0f) * std::exp2(p.detune / 1200.0f);
  const float ratio1 = std::exp2(-p.detune / 1200.0f);
  float gl, gr;
  panGains(pan, gl, gr);
  const float amp = p.gain * velocity;

  Env env(p.amp, rate);
  Env fenv(p.filt, rate);
  const bool filtered = !p.pluck && (p.cutoff < 17000.0f || p.envCutoff > 0.0f || p.highpass);
  Svf svf;
  const bool pitchMoves = p.vibDepth > 0.0f || p.scoop > 0.0f;
  float ph1 = 0.0f, ph2 = 0.0f, phm = 0.0f;
  float fmDepth = p.fmIndex;
  const float fmCoef = std::exp(-1.1f / std::max(1.0f, p.fmDecay * rate));

  // Karplus-Strong string: a noise burst circulating in a delay line one period long.
  std::vector<float> line;
  float delayLen = 0.0f, loss = 1.0f, prev = 0.0f;
  size_t w = 0;
  if (p.pluck) {
    delayLen = std::max(2.0f, rate / baseHz - 0.5f);
    line.assign(static_cast<size_t>(delayLen) + 4, 0.0f);
    float lp = 0.0f, tone = std::clamp(1.0f - p.pluckTone, 0.05f, 1.0f);
    for (size_t i = 0; i < static_cast<size_t>(delayLen); ++i) {
      lp += tone * (noise.next() - lp);
      line[i] = lp;
    }
    w = static_cast<size_t>(delayLen);
    loss = std::pow(0.001f, 1.0f / (baseHz * std::max(0.05f, p.pluckDecay)));
  }

  float hz = baseHz;
  for (size_t i = 0; i < total; ++i) {
    if (i == gate) {
      env.gateOff();
      fenv.gateOff();
    }
    float a = env.next();
    if (env.stage == 3) break;
    const float t = static_cast<float>(i) / rate;
    if (pitchMoves && (i & 7) == 0) {
      float semis = 0.0f;
      if (p.scoop > 0.0f && t < p.scoopTime) {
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
    if (p.pluck) {
      size_t n = line.size();
      float rp = static_cast<float>(w) - delayLen;
      while (rp < 0.0f) rp += static_cast<float>(n);
      size_t i0 = static_cast<size_t>(rp);
      float frac = rp - static_cast<float>(i0);
      float y0 = line[i0 % n], y1 = line[(i0 + 1) % n];
      float y = y0 + (y1 - y0) * frac;
      float s = loss * 0.5f * (y + prev);
      prev = y;
      line[w % n] = s;
      w = (w + 1) % n;
      v = y;
    } else {
      const float dt1 = hz * ratio1 / rate;
      if (p.fmRatio > 0.0f) {
        phm += hz * p.fmRatio / rate;
        if (phm >= 1.0f) phm -= std::floor(phm);
        float depth = p.fmIndex * p.fmSustain + (fmDepth - p.fmIndex * p.fmSustain);
        fmDepth = p.fmIndex * p.fmSustain + (fmDepth - p.fmIndex * p.fmSustain) * fmCoef;
        v = std::sin(2.0f * kPi * ph1 + depth * std::sin(2.0f * kPi * phm));
      } else {
        v = oscillator(p.wave, ph1, dt1, p.pulseWidth, noise);
      }
      ph1 += dt1;
      if (ph1 >= 1.0f) ph1 -= std::floor(ph1);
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
      if ((i & 15) == 0) svf.set(p.cutoff + p.keyTrack * hz + p.envCutoff * fe, p.resonance, rate);
      float lo = svf.run(v);
      v = p.highpass ? svf.high : lo;
    }
    const float s = v * a * amp;
    out.add(s0 + i, s * gl, s * gr);
  }
}

void playSweep(Buffer& out, Wave wave, double start, double dur, float f0, float f1, float gain, float pan,
               float attack, float cutoff, Noise& noise) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t n = frameOf(dur, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  Svf svf;
  svf.set(cutoff, 0.1f, rate);
  float ph = 0.0f;
  const float ratio = std::log2(f1 / f0);
  for (size_t i = 0; i < n; ++i) {
    float x = static_cast<float>(i) / n;
    float hz = f0 * std::exp2(ratio * x);
    float dt = hz / rate;
    float v = svf.run(oscillator(wave, ph, dt, 0.5f, noise));
    ph += dt;
    if (ph >= 1.0f) ph -= 1.0f;
    float t = static_cast<float>(i) / rate;
    float a = std::min(1.0f, t / std::max(attack, 0.0005f)) * (1.0f - x) * (1.0f - x);
    out.add(s0 + i, v * a * gain * gl, v * a * gain * gr);
  }
}

void drumKick(Buffer& out, double start, float velocity, float tone) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t n = frameOf(0.45, rate);
  float ph = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float hz = tone * (48.0f + 110.0f * std::exp(-t / 0.035f));
    ph += hz / rate;
    float body = std::sin(2.0f * kPi * ph) * std::exp(-t / 0.16f);
    float click = std::sin(2.0f * kPi * 1800.0f * t) * std::exp(-t / 0.003f) * 0.25f;
    float fade = i + 200 > n ? static_cast<float>(n - i) / 200.0f : 1.0f;
    float s = (body + click) * velocity * 0.9f * fade;
    out.add(s0 + i, s, s);
  }
}

void drumSnare(Buffer& out, double start, float velocity, Noise& noise, float pan) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t n = frameOf(0.28, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  Svf hp, lp;
  hp.set(1800.0f, 0.2f, rate);
  lp.set(9000.0f, 0.1f, rate);  // the wires, not hiss
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float tone = (std::sin(2.0f * kPi * 185.0f * t) + 0.5f * std::sin(2.0f * kPi * 330.0f * t)) * std::exp(-t / 0.045f);
    hp.run(noise.next());
    float rattle = lp.run(hp.high) * 1.2f * std::exp(-t / 0.075f);
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = (0.55f * tone + 0.8f * rattle) * velocity * 0.8f * fade;
    out.add(s0 + i, s * gl, s * gr);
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
      ph[k] += kHz[k] * 1.7f / rate;
      if (ph[k] >= 1.0f) ph[k] -= 1.0f;
      v += ph[k] < 0.5f ? 1.0f : -1.0f;
    }
    return v / 6.0f;
  }
};

void metalHit(Buffer& out, double start, float velocity, float decay, float length, float hpHz, float noiseMix,
              Noise& noise, float pan) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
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
    hp.run(bp.band + 0.3f * src);
    float env = std::exp(-t / decay) * std::min(1.0f, t / 0.0008f);
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = hp.high * env * velocity * fade;
    out.add(s0 + i, s * gl, s * gr);
  }
}
} // namespace

void drumHat(Buffer& out, double start, float velocity, bool open, Noise& noise, float pan) {
  metalHit(out, start, velocity * 0.75f, open ? 0.12f : 0.022f, open ? 0.45f : 0.09f, 7000.0f, 0.5f, noise, pan);
}

void drumCrash(Buffer& out, double start, float velocity, float length, Noise& noise, float pan) {
  metalHit(out, start, velocity * 0.4f, length * 0.3f, length, 4500.0f, 0.65f, noise, pan);
}

void drumClap(Buffer& out, double start, float velocity, Noise& noise) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t n = frameOf(0.25, rate);
  Svf bp;
  bp.set(1300.0f, 0.5f, rate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float burst = 0.0f;
    for (int k = 0; k < 3; ++k) {
      float tk = t - 0.011f * k;
      if (tk >= 0.0f) burst += std::exp(-tk / 0.004f);
    }
    float tail = t > 0.022f ? std::exp(-(t - 0.022f) / 0.07f) : 0.0f;
    bp.run(noise.next());
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = bp.band * (burst * 0.8f + tail) * velocity * 2.0f * fade;
    out.add(s0 + i, s, s);
  }
}

void drumTom(Buffer& out, double start, float velocity, float hz, float pan) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t n = frameOf(0.5, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  float ph = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float f = hz * (1.0f + 0.6f * std::exp(-t / 0.05f));
    ph += f / rate;
    float fade = 1.0f - static_cast<float>(i) / n;
    float s = std::sin(2.0f * kPi * ph) * std::exp(-t / 0.16f) * velocity * 0.6f * fade;
    out.add(s0 + i, s * gl, s * gr);
  }
}

void drumShaker(Buffer& out, double start, float velocity, Noise& noise, float pan) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t n = frameOf(0.09, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  Svf bp;
  bp.set(6500.0f, 0.4f, rate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float env = std::min(1.0f, t / 0.012f) * std::exp(-t / 0.03f);
    bp.run(noise.next());
    float s = bp.band * env * velocity * 0.5f;
    out.add(s0 + i, s * gl, s * gr);
  }
}

void drumRim(Buffer& out, double start, float velocity, float pan) {
  const int rate = out.rate;
  const size_t s0 = frameOf(start, rate);
  const size_t n = frameOf(0.05, rate);
  float gl, gr;
  panGains(pan, gl, gr);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    float v = std::sin(2.0f * kPi * 1700.0f * t) * 0.6f + std::sin(2.0f * kPi * 520.0f * t);
    float s = v * std::exp(-t / 0.008f) * velocity * 0.4f;
    out.add(s0 + i, s * gl, s * gr);
  }
}

void applyDelay(Buffer& b, double seconds, float feedback, float damp, bool pingPong) {
  const size_t d = std::max<size_t>(1, frameOf(seconds, b.rate));
  std::vector<float> dl(d, 0.0f), dr(d, 0.0f);
  size_t pos = 0;
  float lpL = 0.0f, lpR = 0.0f;
  runEffect(b, [&](float& l, float& r, size_t) {
    float yl = dl[pos], yr = dr[pos];
    lpL += (1.0f - damp) * (yl - lpL);
    lpR += (1.0f - damp) * (yr - lpR);
    if (pingPong) {
      dl[pos] = (l + r) * 0.5f + lpR * feedback;
      dr[pos] = lpL * feedback;
    } else {
      dl[pos] = l + lpL * feedback;
      dr[pos] = r + lpR * feedback;
    }
    pos = (pos + 1) % d;
    l = yl;
    r = yr;
  });
}

namespace {
struct Comb {
  std::vector<float> buf;
  size_t pos = 0;
  float store = 0.0f;
  float run(float x, float fb, float damp) {
    float* d = buf.data();
    float y = d[pos];
    store = y * (1.0f - damp) + store * damp;
    d[pos] = x + store * fb;
    if (++pos == buf.size()) pos = 0;
    return y;
  }
};
struct Allpass {
  std::vector<float> buf;
  size_t pos = 0;
  float run(float x) {
    float* d = buf.data();
    float y = d[pos];
    d[pos] = x + y * 0.5f;
    if (++pos == buf.size()) pos = 0;
    return y - x;
  }
};
} // namespace

void applyReverb(Buffer& b, float roomSize, float damp) {
  static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAll[4] = {556, 441, 341, 225};
  const float scale = b.rate / 44100.0f;
  Comb combL[8], combR[8];
  Allpass allL[4], allR[4];
  for (int k = 0; k < 8; ++k) {
    combL[k].buf.assign(static_cast<size_t>(kComb[k] * scale), 0.0f);
    combR[k].buf.assign(static_cast<size_t>((kComb[k] + 23) * scale), 0.0f);
  }
  for (int k = 0; k < 4; ++k) {
    allL[k].buf.assign(static_cast<size_t>(kAll[k] * scale), 0.0f);
    allR[k].buf.assign(static_cast<size_t>((kAll[k] + 23) * scale), 0.0f);
  }
  const float fb = 0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f);
  runEffect(b, [&](float& l, float& r, size_t) {
    float in = (l + r) * 0.015f;
    float ol = 0.0f, orr = 0.0f;
    for (int k = 0; k < 8; ++k) {
      ol += combL[k].run(in, fb, damp);
      orr += combR[k].run(in, fb, damp);
    }
    for (int k = 0; k < 4; ++k) {
      ol = allL[k].run(ol);
      orr = allR[k].run(orr);
    }
    l = ol;
    r = orr;
  });
}

void applyChorus(Buffer& b, float depthMs, float rateHz, float mix) {
  const int rate = b.rate;
  const size_t n = static_cast<size_t>(0.05f * rate);
  std::vector<float> dl(n, 0.0f), dr(n, 0.0f);
  size_t pos = 0;
  const float hz = loopRate(b, rateHz);
  auto tap = [&](const std::vector<float>& line, float delay) {
    float rp = static_cast<float>(pos) - delay;
    while (rp < 0.0f) rp += static_cast<float>(n);
    size_t i0 = static_cast<size_t>(rp);
    float fr = rp - static_cast<float>(i0);
    return line[i0 % n] + (line[(i0 + 1) % n] - line[i0 % n]) * fr;
  };
  runEffect(b, [&](float& l, float& r, size_t i) {
    dl[pos] = l;
    dr[pos] = r;
    float phase = static_cast<float>(2.0 * kPi * std::fmod(hz * static_cast<double>(i) / rate, 1.0));
    float base = 0.012f * rate, depth = depthMs * 0.001f * rate;
    float wl = tap(dl, base + depth * (0.5f + 0.5f * std::sin(phase)));
    float wr = tap(dr, base + depth * (0.5f + 0.5f * std::cos(phase)));
    l = l * (1.0f - 0.5f * mix) + wl * mix;
    r = r * (1.0f - 0.5f * mix) + wr * mix;
    pos = (pos + 1) % n;
  });
}

void applyLowCut(Buffer& b, float hz) {
  const float a = std::exp(-2.0f * kPi * hz / b.rate);
  float xl = 0.0f, xr = 0.0f, yl = 0.0f, yr = 0.0f;
  runEffect(b, [&](float& l, float& r, size_t) {
    float nl = a * (yl + l - xl), nr = a * (yr + r - xr);
    xl = l;
    xr = r;
    yl = nl;
    yr = nr;
    l = nl;
    r = nr;
  });
}

} // namespace synth

namespace synth {

void softClip(Buffer& b, float knee, float ceiling) {
  const float span = ceiling - knee;
  auto shape = [&](float v) {
    float a = std::fabs(v);
    if (a <= knee) return v;
    float y = knee + span * std::tanh((a - knee) / span);
    return v < 0.0f ? -y : y;
  };
  for (size_t i = 0; i < b.frames(); ++i) {
    b.left[i] = shape(b.left[i]);
    b.right[i] = shape(b.right[i]);
  }
}

} // namespace synth
