// The loops of the story scenes and the title.
#include "tools/assetgen/AudioPatches.h"
#include "tools/assetgen/AudioSongs.h"

namespace audio {

namespace pt = patches;

// F major at 76: harp arpeggios under a breathy flute, a string bed and a round bass; no drums.
Song songEpilogue() {
  Song s;
  s.file = "music/nobinobi.ogg";
  // Part volumes only balance the instruments against each other: renderSong brings the mix to
  // this RMS level, 2 dB under the default of -15, unless normalise is false.
  s.loudnessDb = -17.0f;
  s.serial = 0x6B6C0003;
  s.bpm = 76.0f;
  s.bars = 16;
  s.delayBeats = 1.5f;
  s.delayFeedback = 0.3f;
  s.reverbRoom = 0.85f;
  s.reverbDamp = 0.5f;
  // The slash chords make the bass pitches step through F E D C Bb A G in the first seven bars,
  // and G A Bb C in the last four lead back to the opening F.
  s.setChords(
      "F C/E Dm Am/C Bb F/A Gm7 C "
      "F C/E Dm Bb Gm7 F/A Bb C");
  const int S = s.stepsPerBar();

  int harp = s.addPart(pt::harp(2.8f, 0.65f), 1.3f, -0.25f, 0.45f, 0.1f);
  s.parts[harp].humanise = 6.0f;
  // A triad runs out after '2', so '3' to '5' go through it again an octave up; Gm7 has four
  // tones, so in that bar the repeat starts at '4'.
  s.pattern(harp, 0, 16, "b.2.3.4.5.4.3.2.", 55, 0.75f);

  int bed = s.addPart(pt::strings(0.6f), 1.0f, 0.1f, 0.5f, 0.0f);
  s.parts[bed].chorus = 0.5f;
  s.pattern(bed, 0, 16, "c---------------", 62, 0.6f);

  int bass = s.addPart(pt::softBass(), 0.6f, 0.0f, 0.1f, 0.0f);
  s.pattern(bass, 0, 16, "b-------f-------", 41, 0.7f);

  int flute = s.addPart(pt::flute(), 1.0f, 0.15f, 0.5f, 0.3f);
  s.parts[flute].humanise = 8.0f;
  // Each line of the text fills one bar of 16 steps, such as 6 + 2 + 4 + 4, and the sixteen bars
  // end at step 256, the length of the loop. Changing one length shifts every later note against
  // the chords.
  s.melody(flute, 0,
           "A4:6 G4:2 F4:4 C5:4 "
           "E5:6 D5:2 C5:8 "
           "D5:4 F5:4 E5:4 D5:4 "
           "C5:12 r:4 "
           "D5:6 C5:2 Bb4:4 D5:4 "
           "C5:6 A4:2 F4:8 "
           "G4:4 Bb4:4 D5:4 F5:4 "
           "E5:12 r:4 "
           "F5:6 E5:2 C5:4 A4:4 "
           "G4:6 A4:2 C5:8 "
           "D5:4 A5:4 F5:4 D5:4 "
           "F5:8 D5:8 "
           "Bb4:4 D5:4 G5:6 F5:2 "
           "A5:6 G5:2 F5:4 C5:4 "
           "D5:6 C5:2 Bb4:4 A4:4 "
           "G4:12 r:4",
           0.75f);
  // A soft chime answering the flute at the ends of its phrases.
  int chime = s.addPart(pt::bell(1.6f), 0.9f, 0.4f, 0.6f, 0.4f);
  // Bar 3 begins at step 48, so the chime enters at 56: its G5 sounds with the last beat of the
  // flute's C5, and its C6 fills the rest from step 60.
  s.melody(chime, 3 * S + 8, "G5:4 C6:4", 0.5f);
  s.melody(chime, 7 * S + 8, "G5:4 C6:4", 0.5f);
  // The flute does not rest in this bar, so the chime enters together with its long D5, on two
  // tones of the Bb chord.
  s.melody(chime, 11 * S + 8, "F5:4 Bb5:4", 0.5f);
  s.melody(chime, 15 * S + 8, "E5:4 G5:4", 0.5f);
  return s;
}

// C major at 116 with a light swing: marimba comping, a plucked bass, a whistle doubled by a glockenspiel.
Song songConversation() {
  Song s;
  s.file = "music/kaiwa.ogg";
  s.loudnessDb = -17.5f;
  s.serial = 0x6B6C0004;
  s.bpm = 116.0f;
  // Set before setChords, which cycles its text to fill this many bars; the default of 16 would
  // not take in all 24 chords.
  s.bars = 24;
  // A step lasts 60 / 116 / 4 = 0.129 s, so the delayed steps come about 28 ms late.
  s.swing = 0.22f;
  s.delayBeats = 0.5f;
  s.delayFeedback = 0.25f;
  s.reverbRoom = 0.5f;
  // The chords have to be in place before any pattern is laid over them. The tune follows the
  // altered ones: its A5 over F turns to Ab5 over Fm, and the A7 bar starts on C#5.
  s.setChords(
      "C Am F G C Am Dm G "
      "F G Em Am Dm G C C7 "
      "F Fm C A7 Dm G C G");
  const int S = s.stepsPerBar();

  int mar = s.addPart(pt::marimba(), 1.3f, -0.3f, 0.2f, 0.0f);
  // Nothing on step 0: the downbeat is left to the bass, the electric piano and the kick.
  s.pattern(mar, 0, 24, "..1.2...1.2.0.2.", 67, 0.7f);

  int bass = s.addPart(pt::harp(0.6f, 0.55f), 1.0f, 0.0f, 0.05f, 0.0f);
  // The part holds its own Patch, so a change after addPart goes through s.parts, by index because
  // the vector may move as it grows.
  s.parts[bass].patch.gain = 0.9f;
  s.pattern(bass, 0, 24, "b...f...b...f.B.", 43, 0.85f);

  int pad = s.addPart(pt::epiano(), 0.7f, 0.25f, 0.3f, 0.0f);
  s.pattern(pad, 0, 24, "c.......c.......", 62, 0.5f);

  const std::string tune =
      "E5:2 G5:2 r:2 G5:2 A5:2 G5:2 E5:2 C5:2 "
      "A4:4 C5:2 E5:2 r:4 D5:2 C5:2 "
      "F5:2 A5:2 r:2 A5:2 C6:2 A5:2 F5:2 A5:2 "
      "G5:6 F5:2 E5:2 D5:2 B4:4 "
      "E5:2 G5:2 r:2 G5:2 A5:2 G5:2 E5:2 C5:2 "
      "A4:4 C5:2 E5:2 r:2 E5:2 G5:2 E5:2 "
      "F5:4 D5:2 F5:2 A5:4 G5:2 F5:2 "
      "E5:2 D5:2 B4:2 G4:2 B4:4 D5:4 "
      "C5:3 F5:3 A5:2 G5:2 F5:2 A5:4 "
      "G5:6 D5:2 B4:8 "
      "B4:3 E5:3 G5:2 F#5:2 E5:2 G5:4 "
      "A5:6 E5:2 C5:8 "
      "D5:2 F5:2 A5:2 F5:2 D6:4 C6:2 A5:2 "
      "B5:4 A5:2 G5:2 F5:4 D5:4 "
      "E5:4 G5:4 C6:8 "
      "Bb5:4 G5:4 E5:4 C5:4 "
      "A5:6 G5:2 F5:4 C5:4 "
      "Ab5:6 G5:2 F5:4 C5:4 "
      "G5:4 E5:4 C5:4 E5:4 "
      "C#5:4 E5:4 G5:4 A5:4 "
      "F5:6 E5:2 D5:4 A4:4 "
      "B4:4 D5:4 G5:4 F5:4 "
      "E5:8 G5:4 E5:4 "
      "D5:4 B4:4 G4:4 r:4";
  synth::Patch wh = pt::whistle();
  wh.amp.sustain = 0.6f;
  int lead = s.addPart(wh, 1.3f, 0.1f, 0.25f, 0.15f);
  s.melody(lead, 0, tune, 0.8f);
  synth::Patch glockPatch = pt::bell(0.5f);
  glockPatch.fmIndex = 1.2f;  // sweet rather than clangy under the dialogue
  int glock = s.addPart(glockPatch, 0.55f, 0.35f, 0.3f, 0.2f);
  // "C5:3" first occurs at the start of the tune's ninth bar, so the glockenspiel joins at bar 8
  // in step with the whistle, an octave higher, for the remaining 16 bars. The search text must
  // stay in the tune and not turn up earlier; if find fails, substr throws.
  s.melody(glock, 8 * S, tune.substr(tune.find("C5:3")), 0.6f, 12);

  int dr = s.addDrumPart(0.75f, 0.1f);
  s.drums(dr, 0, 24, Kick, "x.......x.......", 0.6f);
  s.drums(dr, 0, 24, Rim, "....x.......x...", 0.6f);
  s.drums(dr, 0, 24, Shaker, "x.x.x.x.x.x.x.x.", 0.6f);
  s.drums(dr, 8, 24, HatClosed, "..x...x...x...x.", 0.35f);
  return s;
}

// G major at 92: the main theme on horn over strings and piano, then on strings with drums, then both together.
Song songTitle() {
  Song s;
  s.file = "music/title.ogg";
  s.loudnessDb = -15.5f;
  s.serial = 0x6B6C0005;
  s.bpm = 92.0f;
  s.bars = 24;
  s.delayBeats = 0.75f;
  s.delayFeedback = 0.3f;
  s.reverbRoom = 0.8f;
  s.setChords(
      "G D/F# Em C G D C D "
      "Em C G D Em C Am D "
      "C D Bm Em Am7 D G D");
  const int S = s.stepsPerBar();

  int strings = s.addPart(pt::strings(0.35f), 1.1f, -0.15f, 0.45f, 0.0f);
  s.parts[strings].chorus = 0.4f;
  s.pattern(strings, 0, 24, "c---------------", 60, 0.65f);

  int piano = s.addPart(pt::epiano(), 1.3f, 0.3f, 0.3f, 0.15f);
  s.pattern(piano, 0, 24, "0.1.2.1.3.1.2.1.", 62, 0.6f);

  int bass = s.addPart(pt::bass(200.0f, 500.0f), 0.7f, 0.0f, 0.05f, 0.0f);
  s.pattern(bass, 0, 8, "b-------b-------", 40, 0.7f);
  // The end bar of a range is not included, so the two bass patterns meet at bar 8 without
  // doubling it.
  s.pattern(bass, 8, 24, "b-----b-b-------", 40, 0.8f);

  const std::string theme1 =
      "B4:6 A4:2 G4:4 D5:4 "
      "D5:6 E5:2 F#5:4 A4:4 "
      "G5:6 F#5:2 E5:4 B4:4 "
      "C5:8 E5:4 G5:4 "
      "G5:6 F#5:2 D5:4 B4:4 "
      "A4:6 B4:2 A4:4 F#4:4 "
      "G4:4 C5:4 E5:4 G5:4 "
      "F#5:12 r:4 ";
  // Sixteen bars that run from bar 8 to the end of the loop. The last one rests a beat, then falls
  // D5 C5 A4 towards the B4 that opens theme1 when the loop comes round.
  const std::string theme2 =
      "E5:4 G5:4 B5:6 A5:2 "
      "G5:6 E5:2 C5:8 "
      "D5:4 G5:4 B5:4 D6:4 "
      "C6:6 B5:2 A5:8 "
      "B5:6 A5:2 G5:4 E5:4 "
      "E5:6 G5:2 C6:8 "
      "C6:4 B5:2 A5:2 E5:4 A5:4 "
      "F#5:8 A5:4 D5:4 "
      "E5:6 D5:2 C5:4 G5:4 "
      "F#5:6 E5:2 D5:4 A5:4 "
      "B5:6 A5:2 F#5:4 D5:4 "
      "G5:6 F#5:2 E5:4 B4:4 "
      "C5:4 E5:4 G5:4 A5:4 "
      "F#5:4 A5:4 D6:4 C6:4 "
      "B5:12 r:4 "
      "r:4 D5:4 C5:4 A4:4 ";
  int hornPart = s.addPart(pt::horn(), 1.3f, -0.2f, 0.4f, 0.1f);
  s.melody(hornPart, 0, theme1, 0.85f);
  // The second half of theme2, starting at its ninth bar. "E5:6" alone would match the sixth bar,
  // where G5 follows, so the search includes the next note as well.
  s.melody(hornPart, 16 * S, theme2.substr(theme2.find("E5:6 D5:2")), 0.75f, -12);
  synth::Patch violin = pt::strings(0.08f);
  violin.gain = 0.16f;
  violin.vibDepth = 0.14f;
  violin.cutoff = 2600.0f;
  int leadPart = s.addPart(violin, 1.0f, 0.2f, 0.45f, 0.15f);
  s.melody(leadPart, 8 * S, theme2, 0.85f);

  // Harp runs lift the last section, where the horn and the strings sing together.
  int harp = s.addPart(pt::harp(1.5f, 0.55f), 0.8f, 0.45f, 0.4f, 0.2f);
  s.pattern(harp, 16, 24, "0123432101234321", 72, 0.6f);

  int dr = s.addDrumPart(0.8f, 0.25f);
  s.drums(dr, 0, 8, TomLow, "x...............", 0.5f);
  s.drums(dr, 8, 24, Kick, "x.......x.x.....", 0.7f);
  s.drums(dr, 8, 24, Snare, "....x.......x...", 0.5f);
  s.drums(dr, 8, 24, HatClosed, "x.x.x.x.x.x.x.x.", 0.45f);
  for (int bar : {7, 15}) {
    const Drum toms[4] = {TomHigh, TomMid, TomLow, TomLow};
    // The fill takes the last four steps of the bar, 124 to 127 for bar 7, and runs into the crash
    // that opens the next section.
    for (int k = 0; k < 4; ++k) s.hit(dr, bar * S + 12 + k, toms[k], 0.6f);
  }
  for (int bar : {0, 8, 16}) s.hit(dr, bar * S, Crash, 0.55f);
  return s;
}

} // namespace audio
