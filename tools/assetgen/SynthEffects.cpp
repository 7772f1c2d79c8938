// Send and master effects: delay, reverb, chorus, low cut and the soft clipper.
#include "tools/assetgen/Synth.h"

#include "tools/assetgen/SynthDsp.h"

#include <cmath>
#include <vector>

namespace synth {

// Replaces the buffer with the echoes alone, so the caller must keep the dry sound elsewhere and
// mix this back in. Feedback has to stay below 1 for the echoes to die away.
void applyDelay(Buffer& b, double seconds, float feedback, float damp, bool pingPong) {
  // At least one frame, since a length of zero would leave nothing to read and make the modulo
  // below divide by zero.
  const size_t d = std::max<size_t>(1, frameOf(seconds, b.rate));
  std::vector<float> dl(d, 0.0f), dr(d, 0.0f);
  size_t pos = 0;
  float lpL = 0.0f, lpR = 0.0f;
  runEffect(b, [&](float& l, float& r, size_t) {
    float yl = dl[pos], yr = dr[pos];
    // The damping sits in the feedback path: the first echo comes out untouched and each later one
    // is duller.
    lpL += (1.0f - damp) * (yl - lpL);
    lpR += (1.0f - damp) * (yr - lpR);
    if (pingPong) {
      // Both inputs enter on the left and each line feeds the other, so the echoes alternate left,
      // right, left.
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
    // The low-pass inside the loop makes high frequencies fade faster than low ones. buf needs a
    // length before the first call.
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

// Eight combs side by side build the tail and four all-passes in a row thicken it. The output is
// the reverb alone, without the dry sound.
void applyReverb(Buffer& b, float roomSize, float damp) {
  static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAll[4] = {556, 441, 341, 225};
  const float scale = b.rate / 44100.0f;
  Comb combL[8], combR[8];
  Allpass allL[4], allR[4];
  for (int k = 0; k < 8; ++k) {
    combL[k].buf.assign(static_cast<size_t>(kComb[k] * scale), 0.0f);
    // The 23 extra samples give the right side different echo times, so the one mono input spreads
    // into a stereo tail. Scaling by the rate keeps the times in seconds: 1116 samples at 44100
    // become 558 at 22050.
    combR[k].buf.assign(static_cast<size_t>((kComb[k] + 23) * scale), 0.0f);
  }
  for (int k = 0; k < 4; ++k) {
    allL[k].buf.assign(static_cast<size_t>(kAll[k] * scale), 0.0f);
    allR[k].buf.assign(static_cast<size_t>((kAll[k] + 23) * scale), 0.0f);
  }
  // Stays within 0.7 to 0.98, below the 1 at which the combs would no longer decay.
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
  // The line holds 50 ms. The taps reach back 12 ms plus up to depthMs, so the depth must stay
  // below about 38.
  const size_t n = static_cast<size_t>(0.05f * rate);
  std::vector<float> dl(n, 0.0f), dr(n, 0.0f);
  size_t pos = 0;
  const float hz = loopRate(b, rateHz);
  float* pl = dl.data();
  float* pr = dr.data();
  auto tap = [&](const float* line, float delay) {
    float rp = static_cast<float>(pos) - delay;
    while (rp < 0.0f) rp += static_cast<float>(n);
    size_t i0 = static_cast<size_t>(rp);
    float fr = rp - static_cast<float>(i0);
    return line[i0 % n] + (line[(i0 + 1) % n] - line[i0 % n]) * fr;
  };
  runEffect(b, [&](float& l, float& r, size_t i) {
    pl[pos] = l;
    pr[pos] = r;
    // The phase comes from the frame index, not from a running count, so the settling pass and the
    // real one agree and the sweep joins up at the seam.
    float phase = static_cast<float>(2.0 * kPi * std::fmod(hz * static_cast<double>(i) / rate, 1.0));
    float base = 0.012f * rate, depth = depthMs * 0.001f * rate;
    float wl = tap(pl, base + depth * (0.5f + 0.5f * std::sin(phase)));
    float wr = tap(pr, base + depth * (0.5f + 0.5f * std::cos(phase)));
    l = l * (1.0f - 0.5f * mix) + wl * mix;
    r = r * (1.0f - 0.5f * mix) + wr * mix;
    pos = (pos + 1) % n;
  });
}

void applyLowCut(Buffer& b, float hz) {
  const float a = std::exp(-2.0f * kPi * hz / b.rate);
  float xl = 0.0f, xr = 0.0f, yl = 0.0f, yr = 0.0f;
  runEffect(b, [&](float& l, float& r, size_t) {
    // Passes on changes and lets a constant input decay to zero. The inputs have to be stored
    // before l and r are overwritten, as both refer to the buffer.
    float nl = a * (yl + l - xl), nr = a * (yr + r - xr);
    xl = l;
    xr = r;
    yl = nl;
    yr = nr;
    l = nl;
    r = nr;
  });
}

void softClip(Buffer& b, float knee, float ceiling) {
  const float span = ceiling - knee;
  auto shape = [&](float v) {
    float a = std::fabs(v);
    if (a <= knee) return v;
    // The curve leaves the knee with slope 1 and nears the ceiling: with knee 0.7 and ceiling 1,
    // an input of 1.0 gives about 0.93. The ceiling must lie above the knee, or span would be
    // zero.
    float y = knee + span * std::tanh((a - knee) / span);
    return v < 0.0f ? -y : y;
  };
  for (size_t i = 0; i < b.frames(); ++i) {
    b.left[i] = shape(b.left[i]);
    b.right[i] = shape(b.right[i]);
  }
}

} // namespace synth
