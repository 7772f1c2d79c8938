/*
 * Encodes float sample buffers as complete WAV or Ogg Vorbis files. Both writers assemble the
 * whole file in memory and hand it to gen::saveBytes once, returning its result. The WAV header is
 * written field by field through the little-endian helpers; for Ogg, libvorbis turns samples into
 * packets, libogg gathers these into pages, and appendPage collects the pages.
 */
#include "tools/assetgen/AudioEncode.h"

#include "tools/assetgen/Common.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace audio {
namespace {

// Clamping first keeps loud samples from wrapping round to the opposite sign. Full scale is
// symmetric: 1.0 gives 32767 and -1.0 gives -32767.
int16_t toPcm(float v) {
  float s = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
  return static_cast<int16_t>(std::lrint(s));
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Copies exactly four characters, without a terminator.
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

bool writeWav(const std::string& relative, const synth::Buffer& b, bool stereo) {
  const uint32_t channels = stereo ? 2 : 1;
  const uint32_t frames = static_cast<uint32_t>(b.frames());
  const uint32_t dataBytes = frames * channels * 2;
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size counts what follows this field: 36 more header bytes plus the samples.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, static_cast<uint32_t>(b.rate));
  put32(out, static_cast<uint32_t>(b.rate) * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    if (stereo) {
      put16(out, static_cast<uint16_t>(toPcm(b.left[i])));
      put16(out, static_cast<uint16_t>(toPcm(b.right[i])));
    } else {
      put16(out, static_cast<uint16_t>(toPcm(0.5f * (b.left[i] + b.right[i]))));
    }
  }
  return gen::saveBytes(relative, out.data(), out.size());
}

bool writeOgg(const std::string& relative, const synth::Buffer& b, float quality, uint32_t serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, b.rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "LOOPSTART", "0");
  vorbis_comment_add_tag(&vc, "LOOPLENGTH", std::to_string(b.frames()).c_str());

  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, static_cast<int>(serial));

  std::vector<uint8_t> out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing pushes the three headers out even if the page is not full, because Ogg Vorbis audio
  // must start on a fresh page.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

  const size_t chunk = 1024;
  size_t pos = 0;
  bool eos = false, finished = false;
  while (!eos) {
    size_t n = std::min(chunk, b.frames() - pos);
    if (n == 0) {
      if (finished) break;
      // Zero samples tells the encoder that the input has ended, so that it marks the last packet;
      // the page carrying that mark sets eos.
      vorbis_analysis_wrote(&vd, 0);
      finished = true;
    } else {
      float** in = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      std::memcpy(in[0], b.left.data() + pos, n * sizeof(float));
      std::memcpy(in[1], b.right.data() + pos, n * sizeof(float));
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      // No packet is taken here, since the bitrate manager hands them out below.
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) {
          appendPage(out, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }

  // Cleared in reverse order of set-up; vi goes last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return gen::saveBytes(relative, out.data(), out.size());
}

} // namespace audio
