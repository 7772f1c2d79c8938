/*
 * Turns the songs' text into timed events and renders those events as a loop. setChords gives each
 * bar its chord through parseChord, and pattern voices that chord near a centre, while melody,
 * drums and hit add events without looking at the chords. They append to a part's event list, so
 * the part has to be added first. renderSong plays one part at a time into a scratch buffer, adds
 * it to the mix and two effect buses, then applies the shared effects and sets the level. An
 * unreadable note or chord quality ends the program.
 */
#include "tools/assetgen/AudioSequencer.h"

#include "tools/assetgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace audio {
namespace {

// Only capitals count; -1 is how readPitch learns that no note name starts here.
int pitchClass(char letter) {
  static const int kPc[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (letter < 'A' || letter > 'G') return -1;
  return kPc[letter - 'A'];
}

// Reads "C", "F#", "Bb" from the front of text; returns the pitch class and advances pos.
int readPitch(const std::string& text, size_t& pos) {
  // At the end of the text this reads the terminating null, so an empty name returns -1.
  int pc = pitchClass(text[pos]);
  if (pc < 0) return -1;
  ++pos;
  while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
    pc += text[pos] == '#' ? 1 : -1;
    ++pos;
  }
  // "Cb" is 0 - 1 = -1 and becomes 11, "B#" is 12 and becomes 0. The octave crossing is lost here,
  // and melody has to restore it.
  return (pc + 12) % 12;
}

// "Dm/A" splits into root 2, quality "m" and bass 9, giving tones 2, 5 and 9. Qualities are
// compared whole, so the table's order does not matter, and the empty name is the plain major
// triad.
Chord parseChord(const std::string& token) {
  struct Quality { const char* name; std::vector<int> iv; };
  static const Quality kQualities[] = {
      {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}}, {"madd9", {0, 3, 7, 14}}, {"add9", {0, 4, 7, 14}},
      {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
      {"m7", {0, 3, 7, 10}},   {"m6", {0, 3, 7, 9}},    {"m9", {0, 3, 7, 10, 14}}, {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},    {"6", {0, 4, 7, 9}},     {"9", {0, 4, 7, 10, 14}}, {"5", {0, 7}},
      {"", {0, 4, 7}},
  };
  Chord c;
  size_t pos = 0;
  c.root = readPitch(token, pos);
  if (c.root < 0) {
    std::fprintf(stderr, "assetgen: bad chord %s\n", token.c_str());
    std::abort();
  }
  size_t slash = token.find('/', pos);
  std::string quality = token.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
  c.bass = c.root;
  if (slash != std::string::npos) {
    size_t bp = slash + 1;
    c.bass = readPitch(token, bp);
  }
  for (const Quality& q : kQualities) {
    if (quality == q.name) {
      // A ninth, 14 above the root, folds to 2 above it: the chord keeps no spacing, and nearest
      // picks the octaves later.
      for (int iv : q.iv) c.tones.push_back((c.root + iv) % 12);
      return c;
    }
  }
  std::fprintf(stderr, "assetgen: bad chord quality %s\n", token.c_str());
  std::abort();
}

// The pitch of class pc nearest to centre, ties going down.
int nearest(int pc, int centre) {
  // The double modulo keeps the distance within 0..11 even when pc is larger than centre. For pc 5
  // and centre 62 the distance is 9 and m is 53; 9 exceeds 6, so the result is 65.
  int m = centre - ((centre - pc) % 12 + 12) % 12;  // at or below centre
  return centre - m > 6 ? m + 12 : m;
}

// Each tone takes its own nearest octave, so chords stay in one range but may be inverted: Dm
// around 62 gives 57, 62, 65, with A lowest. The sorted order matters because pattern's digits
// index it.
std::vector<int> voicing(const Chord& c, int centre) {
  std::vector<int> v;
  for (int pc : c.tones) v.push_back(nearest(pc, centre));
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

} // namespace

const Chord& Song::chordAtStep(int step) const {
  int bar = std::clamp(step / stepsPerBar(), 0, bars - 1);
  return chords[static_cast<size_t>(bar) % chords.size()];
}

void Song::setChords(const std::string& text) {
  std::vector<Chord> list;
  std::istringstream in(text);
  std::string tok;
  while (in >> tok) {
    // A leading "%" has nothing to repeat, so it goes to parseChord, which aborts on it.
    if (tok == "%" && !list.empty()) list.push_back(list.back());
    else list.push_back(parseChord(tok));
  }
  chords.clear();
  // Set bars before calling this, as the list is not resized later. Surplus chords are dropped,
  // and the text needs at least one chord because its count is the divisor.
  for (int b = 0; b < bars; ++b) chords.push_back(list[static_cast<size_t>(b) % list.size()]);
}

int Song::addPart(const synth::Patch& patch, float volume, float pan, float reverb, float delay) {
  Part p;
  p.patch = patch;
  p.volume = volume;
  p.pan = pan;
  p.reverb = reverb;
  p.delay = delay;
  parts.push_back(p);
  return static_cast<int>(parts.size()) - 1;
}

int Song::addDrumPart(float volume, float reverb) {
  Part p;
  p.drums = true;
  p.volume = volume;
  p.reverb = reverb;
  parts.push_back(p);
  return static_cast<int>(parts.size()) - 1;
}

int Song::melody(int part, int startStep, const std::string& text, float velocity, int transpose) {
  std::istringstream in(text);
  std::string tok;
  int step = startStep, len = 4;
  // An index, because push_back may move the events. Starting at -1 keeps a leading "_" from
  // stretching a note of an earlier call.
  long last = -1;
  std::vector<Event>& ev = parts[static_cast<size_t>(part)].events;
  while (in >> tok) {
    size_t colon = tok.find(':');
    if (colon != std::string::npos) len = std::atoi(tok.c_str() + colon + 1);
    std::string name = tok.substr(0, colon);
    float vel = velocity;
    if (!name.empty() && name[0] == '>') {
      vel = std::min(1.0f, velocity * 1.2f);
      name = name.substr(1);
    }
    if (name == "r") {
      // A "_" after a rest lengthens nothing but still takes up its steps.
      last = -1;
    } else if (name == "_") {
      if (last >= 0) ev[static_cast<size_t>(last)].length += len;
    } else {
      size_t pos = 0;
      int pc = readPitch(name, pos);
      if (pc < 0 || pos >= name.size()) {
        std::fprintf(stderr, "assetgen: bad note %s\n", tok.c_str());
        std::abort();
      }
      // readPitch folded the accidental into pc; the octave belongs to the written letter.
      int letterPc = pitchClass(name[0]);
      int shift = pc - letterPc;
      // For "Cb4" pc is 11 and the letter is 0, so the shift of 11 becomes -1 and the note is 59,
      // just under middle C, instead of 71.
      if (shift > 6) shift -= 12;
      if (shift < -6) shift += 12;
      int octave = std::atoi(name.c_str() + pos);
      ev.push_back({step, len, static_cast<float>(12 * (octave + 1) + letterPc + shift + transpose), vel});
      last = static_cast<long>(ev.size()) - 1;
    }
    step += len;
  }
  return step;
}

void Song::pattern(int part, int fromBar, int toBar, const std::string& pat, int centre, float velocity) {
  std::vector<Event>& ev = parts[static_cast<size_t>(part)].events;
  const int spb = stepsPerBar();
  for (int bar = fromBar; bar < toBar; ++bar) {
    // Unlike chordAtStep this does not wrap or clamp, so setChords must have run and toBar must
    // not exceed bars.
    const Chord& c = chords[static_cast<size_t>(bar)];
    std::vector<int> v = voicing(c, centre);
    int bass = nearest(c.bass, centre);
    // The range of events that '-' lengthens. It starts empty in each bar, so a '-' on the first
    // step does not hold a note over from the bar before.
    size_t sounding = ev.size(), soundingEnd = ev.size();
    for (int s = 0; s < spb; ++s) {
      char ch = pat[static_cast<size_t>(s) % pat.size()];
      int step = bar * spb + s;
      if (ch == '-') {
        for (size_t k = sounding; k < soundingEnd; ++k) ev[k].length += 1;
        continue;
      }
      sounding = soundingEnd = ev.size();
      if (ch == '.') continue;
      float vel = velocity * ((s % 4) == 0 ? 1.0f : 0.88f);
      std::vector<int> notes;
      if (ch >= '0' && ch <= '9') {
        // With the three notes 57, 62, 65, '4' takes index 1 and one octave: 62 + 12 = 74.
        int k = ch - '0';
        int n = static_cast<int>(v.size());
        notes.push_back(v[static_cast<size_t>(k % n)] + 12 * (k / n));
      } else if (ch == 'c') {
        notes = v;
      } else if (ch == 'b') {
        notes.push_back(bass);
      } else if (ch == 'B') {
        notes.push_back(bass + 12);
      } else if (ch == 'f') {
        // Measured from the root, whatever the bass: D in the bass at 38 gives 45 for Dm. In Dm/A
        // the fifth is the bass itself, so the octave above is used.
        int fifth = bass + ((c.root + 7 - c.bass) % 12 + 12) % 12;
        notes.push_back(fifth == bass ? bass + 12 : fifth);
      }
      for (int m : notes) ev.push_back({step, 1, static_cast<float>(m), vel});
      soundingEnd = ev.size();
    }
  }
}

void Song::drums(int part, int fromBar, int toBar, Drum drum, const std::string& grid, float velocity) {
  const int spb = stepsPerBar();
  for (int bar = fromBar; bar < toBar; ++bar) {
    for (int s = 0; s < spb; ++s) {
      char ch = grid[static_cast<size_t>(s) % grid.size()];
      // Accents are capped at full velocity; a character that yields 0 adds no event.
      float vel = ch == 'X' ? std::min(1.0f, velocity * 1.25f) : ch == 'x' ? velocity : ch == 'o' ? velocity * 0.45f : 0.0f;
      if (vel > 0.0f) hit(part, bar * spb + s, drum, vel);
    }
  }
}

void Song::hit(int part, int step, Drum drum, float velocity) {
  parts[static_cast<size_t>(part)].events.push_back({step, 1, static_cast<float>(drum), velocity});
}

synth::Buffer renderSong(const Song& song, bool normalise) {
  const double stepSec = song.stepSeconds();
  // Rounded once for the whole song, so step lengths do not add up rounding errors: 512 steps at
  // 140 bpm are 2419200 frames.
  const size_t frames = static_cast<size_t>(std::llround(song.totalSteps() * stepSec * song.rate));
  synth::Buffer master(song.rate, frames, true), reverbBus(song.rate, frames, true), delayBus(song.rate, frames, true);
  synth::Buffer partBuf(song.rate, frames, true);
  // One generator serves the parts in turn, so adding or moving an event also changes the random
  // values of those after it.
  synth::Noise noise(song.serial * 2654435761u);
  auto timeOf = [&](int step) {
    double t = step * stepSec;
    // Odd steps are counted from the start of the song; a swing of 0.5 puts step 1 at 1.5 steps.
    if (song.swing > 0.0f && (step & 1)) t += song.swing * stepSec;
    return t;
  };
  for (const Part& part : song.parts) {
    partBuf.clear();
    for (const Event& e : part.events) {
      double t = timeOf(e.step);
      float vel = e.velocity * (1.0f + 0.06f * noise.next());
      // For noise between -1 and 1 the offset runs from 0 to humanise milliseconds, so notes come
      // late, not early.
      if (part.humanise > 0.0f) t += part.humanise * 0.001 * (0.5 + 0.5 * noise.next());
      if (part.drums) {
        switch (static_cast<Drum>(static_cast<int>(e.midi))) {
          case Kick: synth::drumKick(partBuf, t, vel); break;
          case Snare: synth::drumSnare(partBuf, t, vel, noise); break;
          case HatClosed: synth::drumHat(partBuf, t, vel, false, noise); break;
          case HatOpen: synth::drumHat(partBuf, t, vel, true, noise); break;
          case Clap: synth::drumClap(partBuf, t, vel, noise); break;
          case TomLow: synth::drumTom(partBuf, t, vel, 90.0f, -0.3f); break;
          case TomMid: synth::drumTom(partBuf, t, vel, 125.0f, 0.0f); break;
          case TomHigh: synth::drumTom(partBuf, t, vel, 170.0f, 0.3f); break;
          case Crash: synth::drumCrash(partBuf, t, vel, 2.2f, noise); break;
          case Shaker: synth::drumShaker(partBuf, t, vel, noise); break;
          case Rim: synth::drumRim(partBuf, t, vel, -0.25f); break;
        }
      } else {
        // Legato-ish: a note lasts its steps less a hair, so repeated notes re-attack.
        double dur = std::max(0.02, e.length * stepSec - 0.01);
        synth::playNote(partBuf, part.patch, t, dur, e.midi, vel, part.pan, noise);
      }
    }
    if (part.chorus > 0.0f) synth::applyChorus(partBuf, 4.0f, 0.6f, part.chorus);
    if (part.duck > 0.0f) {
      const double beat = stepSec * song.stepsPerBeat;
      for (size_t i = 0; i < frames; ++i) {
        double ph = std::fmod(static_cast<double>(i) / song.rate, beat) / beat;
        // The dip follows the beat grid from frame 0, not the kick's events. With duck 0.6 the
        // gain is 0.4 on the beat and about 0.97 halfway to the next.
        float g = 1.0f - part.duck * static_cast<float>(std::exp(-ph * 6.0));
        partBuf.left[i] *= g;
        partBuf.right[i] *= g;
      }
    }
    // One pass feeds the dry mix and both sends.
    const float dry = part.volume, toReverb = part.volume * part.reverb, toDelay = part.volume * part.delay;
    const float* pl = partBuf.left.data();
    const float* pr = partBuf.right.data();
    float* ml = master.left.data();
    float* mr = master.right.data();
    float* rl = reverbBus.left.data();
    float* rr = reverbBus.right.data();
    float* dl = delayBus.left.data();
    float* dr = delayBus.right.data();
    // Both sends include the part's volume, so changing it keeps the balance of dry and wet.
    for (size_t i = 0; i < frames; ++i) {
      ml[i] += pl[i] * dry;
      mr[i] += pr[i] * dry;
      rl[i] += pl[i] * toReverb;
      rr[i] += pr[i] * toReverb;
      dl[i] += pl[i] * toDelay;
      dr[i] += pr[i] * toDelay;
    }
  }
  synth::applyDelay(delayBus, song.delayBeats * stepSec * song.stepsPerBeat, song.delayFeedback, song.delayDamp, true);
  // Before the reverb runs, so the echoes get a tail too.
  reverbBus.mixFrom(delayBus, 0.3f);
  synth::applyReverb(reverbBus, song.reverbRoom, song.reverbDamp);
  master.mixFrom(delayBus, 1.0f);
  master.mixFrom(reverbBus, 1.0f);
  synth::applyLowCut(master, 28.0f);
  if (!normalise) return master;
  // Level by loudness rather than by the highest drum coincidence, then round off the few peaks above the knee.
  double sum = 0.0;
  for (size_t i = 0; i < frames; ++i) sum += master.left[i] * master.left[i] + master.right[i] * master.right[i];
  const double rms = std::sqrt(sum / (2.0 * std::max<size_t>(frames, 1)));
  // A target of -15 dB is an RMS of about 0.178. Silence is left alone, as it would divide by
  // zero.
  if (rms > 0.0) master.scale(static_cast<float>(std::pow(10.0, song.loudnessDb / 20.0) / rms));
  synth::softClip(master, 0.6f, 0.87f);
  // Measured after the clipping, which itself changes the loudness. loudnessDb therefore governs
  // how hard the peaks are pressed, while this gain sets the final level.
  master.scale(std::pow(10.0f, synth::gainTo(synth::integratedLufs(master), synth::kMusicLufs) / 20.0f));
  return master;
}

} // namespace audio
