// The battle loop and the electronic opening.
#include "tools/assetgen/AudioPatches.h"
#include "tools/assetgen/AudioSongs.h"

namespace audio {

namespace pt = patches;

// D minor at 140: four bars of groove, theme A, a broader theme B, theme A again, a turnaround that cadences
// on A major back into the top. The lead rests for a third of the loop so it does not wear on repeat.
Song songBattle() {
  Song s;
  s.file = "music/pua.ogg";
  s.loudnessDb = -15.0f;
  s.serial = 0x6B6C0001;
  s.bpm = 140.0f;
  s.bars = 32;
  s.delayBeats = 0.75f;
  s.delayFeedback = 0.3f;
  s.reverbRoom = 0.55f;
  s.setChords(
      "Dm Bb C A "
      "Dm Bb F C Dm Bb C A "
      "Bb F C Dm Bb F Gm A "
      "Dm Bb F C Dm Bb C A "
      "Gm Bb C A");
  const int S = s.stepsPerBar();

  int bass = s.addPart(pt::bass(), 1.0f, 0.0f, 0.0f, 0.0f);
  s.pattern(bass, 0, 32, "b.bBb.bBb.bBb.fB", 38, 0.85f);

  int pad = s.addPart(pt::strings(0.15f), 1.1f, 0.0f, 0.35f, 0.0f);
  s.parts[pad].chorus = 0.5f;
  s.pattern(pad, 4, 32, "c---------------", 62, 0.7f);

  int stabs = s.addPart(pt::brass(), 1.0f, -0.25f, 0.2f, 0.1f);
  s.pattern(stabs, 0, 4, "c-....c-....c-.c", 60, 0.9f);
  s.pattern(stabs, 4, 12, "c-....c-....c-..", 60, 0.75f);
  s.pattern(stabs, 20, 28, "c-....c-....c-..", 60, 0.75f);

  // Muted ostinato that keeps the B section moving while the brass sings.
  synth::Patch ost = pt::arpSaw(700.0f, 1800.0f);
  ost.gain = 0.13f;
  int arp = s.addPart(ost, 1.6f, 0.35f, 0.15f, 0.25f);
  s.pattern(arp, 12, 28, "0102010201020102", 69, 0.7f);

  const std::string themeA =
      "A4:2 D5:6 E5:2 F5:2 E5:2 D5:2 "
      "F5:6 D5:2 Bb4:4 D5:4 "
      "C5:6 A4:2 C5:2 F5:2 E5:2 F5:2 "
      "G5:8 E5:4 C5:4 "
      "A4:2 D5:6 E5:2 F5:2 G5:2 A5:2 "
      "Bb5:6 A5:2 G5:4 F5:4 "
      "E5:4 G5:4 C6:4 Bb5:2 G5:2 "
      "A5:8 C#5:4 E5:4 ";
  const std::string themeB =
      "D5:4 F5:4 Bb5:8 "
      "A5:6 G5:2 F5:4 C5:4 "
      "E5:4 G5:4 C6:6 Bb5:2 "
      "A5:12 r:4 "
      "F5:4 D5:4 F5:4 Bb5:4 "
      "C6:6 A5:2 F5:4 A5:4 "
      "Bb5:6 A5:2 G5:4 D5:4 "
      "E5:4 C#5:4 E5:4 A5:4 ";
  int lead = s.addPart(pt::lead(), 1.0f, 0.1f, 0.25f, 0.3f);
  s.melody(lead, 4 * S, themeA, 0.85f);
  s.melody(lead, 20 * S, themeA, 0.9f);
  int horns = s.addPart(pt::brass(), 1.3f, -0.3f, 0.3f, 0.1f);
  s.melody(horns, 12 * S, themeB, 0.8f, -12);
  s.melody(horns, 28 * S,
           "D5:4 Bb4:4 G4:8 "
           "F5:4 D5:4 Bb4:8 "
           "G5:4 E5:4 C5:8 "
           "C#5:4 E5:4 A5:8",
           0.85f, -12);
  // Under the returning theme a slow horn line, so the repeat is not a copy.
  s.melody(horns, 20 * S, "F4:16 F4:16 A4:16 G4:16 F4:16 D4:16 E4:16 E4:16", 0.6f);
  // Theme B also on the lead, an octave up and quieter, so the broad line carries.
  int leadB = s.addPart(pt::lead(), 0.55f, 0.2f, 0.35f, 0.3f);
  s.melody(leadB, 12 * S, themeB, 0.7f);

  int dr = s.addDrumPart(0.7f, 0.08f);
  s.drums(dr, 0, 4, Kick, "x...x...x...x...", 0.95f);
  s.drums(dr, 0, 4, HatClosed, "..x...x...x...x.", 0.8f);
  s.drums(dr, 2, 4, Snare, "....x.......x...", 0.7f);
  s.drums(dr, 4, 32, Kick, "x.....x.x.....x.", 0.95f);
  s.drums(dr, 4, 32, Snare, "....x.......x..o", 0.85f);
  s.drums(dr, 4, 28, HatClosed, "xoxoxoxoxoxoxoxo", 0.7f);
  s.drums(dr, 28, 31, HatOpen, "..x...x...x...x.", 0.6f);
  for (int bar : {4, 12, 20, 28}) s.hit(dr, bar * S, Crash, 0.8f);
  for (int bar : {11, 19, 27}) {
    for (int k = 12; k < 16; ++k) s.hit(dr, bar * S + k, Snare, 0.45f + 0.1f * (k - 12));
  }
  // Tom run in the last bar, down to the top of the loop.
  const Drum toms[8] = {TomHigh, TomHigh, TomMid, TomMid, TomLow, TomLow, Snare, Snare};
  for (int k = 0; k < 8; ++k) s.hit(dr, 31 * S + 8 + k, toms[k], 0.75f);
  s.drums(dr, 31, 32, Kick, "x.....x.", 0.95f);
  s.drums(dr, 31, 32, HatClosed, "xoxoxoxo", 0.7f);
  return s;
}

// A minor at 124: a dark arpeggio with pumping pads, the kick from bar 4, then a bell lead over open filters.
Song songOpening() {
  Song s;
  s.file = "music/densi.ogg";
  s.loudnessDb = -15.0f;
  s.serial = 0x6B6C0002;
  s.bpm = 124.0f;
  s.bars = 24;
  s.delayBeats = 0.75f;
  s.delayFeedback = 0.42f;
  s.reverbRoom = 0.75f;
  s.setChords(
      "Am F C G Am F C G "
      "Dm Am F G Dm Am F E "
      "Am F C G Am F E E");
  const int S = s.stepsPerBar();

  int arpDark = s.addPart(pt::arpSaw(350.0f, 900.0f), 1.4f, -0.2f, 0.2f, 0.5f);
  s.pattern(arpDark, 0, 8, "0123212301232123", 64, 0.8f);
  int arpOpen = s.addPart(pt::arpSaw(700.0f, 3200.0f), 1.5f, -0.2f, 0.2f, 0.45f);
  s.pattern(arpOpen, 8, 24, "0123212301232123", 64, 0.8f);

  int bass = s.addPart(pt::bass(220.0f, 900.0f), 1.0f, 0.0f, 0.0f, 0.0f);
  s.pattern(bass, 0, 4, "b---------------", 40, 0.8f);
  s.pattern(bass, 4, 24, "..b-..b-..b-..b-", 40, 0.9f);

  int pad = s.addPart(pt::pad(), 1.2f, 0.0f, 0.4f, 0.0f);
  s.parts[pad].chorus = 0.6f;
  s.parts[pad].duck = 0.6f;
  s.pattern(pad, 0, 24, "c---------------", 60, 0.8f);

  synth::Patch bellLead = pt::bell(0.9f);
  bellLead.fmRatio = 2.0f;  // harmonic: a digital bell that carries a tune
  bellLead.fmIndex = 1.8f;
  bellLead.gain = 0.22f;
  int lead = s.addPart(bellLead, 1.4f, 0.15f, 0.3f, 0.35f);
  synth::Patch sq = pt::lead();
  sq.vibDepth = 0.0f;
  sq.cutoff = 1200.0f;
  sq.gain = 0.1f;
  int leadSq = s.addPart(sq, 1.0f, -0.1f, 0.3f, 0.35f);
  const std::string tune =
      "D5:3 F5:3 A5:4 G5:2 F5:2 E5:2 "
      "E5:6 C5:2 A4:8 "
      "A4:2 C5:2 F5:4 E5:2 F5:2 A5:4 "
      "G5:6 D5:2 B4:8 "
      "D5:3 F5:3 A5:4 C6:2 A5:2 F5:2 "
      "E6:6 C6:2 A5:8 "
      "F5:2 A5:2 C6:4 A5:2 G5:2 F5:4 "
      "E5:4 G#5:4 B5:4 E6:4 "
      "A5:4 E5:2 A5:2 C6:4 B5:2 A5:2 "
      "A5:6 F5:2 C5:8 "
      "E5:2 G5:2 C6:4 D6:2 C6:2 G5:4 "
      "B5:6 G5:2 D5:8 "
      "A5:4 E5:2 A5:2 C6:4 E6:4 "
      "F6:6 E6:2 C6:8 "
      "B5:4 G#5:4 E5:8 "
      "r:16";
  s.melody(lead, 8 * S, tune, 0.85f);
  s.melody(leadSq, 8 * S, tune, 0.8f, -12);

  int dr = s.addDrumPart(0.7f, 0.06f);
  s.drums(dr, 0, 24, HatClosed, "x.x.x.x.x.x.x.x.", 0.45f);
  s.drums(dr, 4, 24, Kick, "x...x...x...x...", 1.0f);
  s.drums(dr, 4, 24, HatOpen, "..x...x...x...x.", 0.55f);
  s.drums(dr, 8, 24, Clap, "....x.......x...", 0.8f);
  s.drums(dr, 16, 24, HatClosed, ".x.x.x.x.x.x.x.x", 0.3f);
  s.drums(dr, 7, 8, Snare, "........xoxoxxxx", 0.6f);
  s.drums(dr, 23, 24, Snare, "........xoxoxxxx", 0.6f);
  for (int bar : {8, 16}) s.hit(dr, bar * S, Crash, 0.75f);
  return s;
}

} // namespace audio
