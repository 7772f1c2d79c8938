#pragma once
// Loudness as a broadcast meter reads it: K-weighted power of both channels summed, in LUFS. The effects and the
// music are levelled with it, so they sit together however different their peaks are.
#include "tools/assetgen/Synth.h"

namespace synth {

// Where the music loops sit; the effects are set against it. Low enough that an effect over the music seldom
// comes near full scale.
constexpr double kMusicLufs = -19.0;

// The loudest 400 ms, the window starting anywhere from the first frame; a sound shorter than that is measured
// with the silence after it.
double momentaryMaxLufs(const Buffer& b);
// Over the whole buffer in 400 ms blocks, the quiet ones gated out; a cyclic buffer's blocks wrap at the end.
double integratedLufs(const Buffer& b);
// The gain in dB that takes `lufs` to `target`.
inline float gainTo(double lufs, double target) { return static_cast<float>(target - lufs); }

} // namespace synth
