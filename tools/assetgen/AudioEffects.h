#pragma once
// The sound effects under date/sound/.

namespace audio {

// Writes the fifteen effect WAVs; false if any could not be written.
bool generateSoundEffects();

} // namespace audio
