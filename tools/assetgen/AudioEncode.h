#pragma once
// Writes synthesised buffers as the game's sound files: 16-bit PCM WAV for effects, Ogg Vorbis for music.
#include "tools/assetgen/Synth.h"

#include <cstdint>
#include <string>

namespace audio {

// 16-bit PCM, mono (both channels mixed) or stereo; returns false when the file cannot be written.
bool writeWav(const std::string& relative, const synth::Buffer& b, bool stereo);

// Ogg Vorbis at the given VBR quality. The fixed stream serial keeps the bytes identical on every run;
// the loop tags tell players that honour them that the whole file is the loop.
bool writeOgg(const std::string& relative, const synth::Buffer& b, float quality, uint32_t serial);

} // namespace audio
