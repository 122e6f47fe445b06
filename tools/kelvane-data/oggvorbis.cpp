/*
 * Turns a stereo signal into a complete Ogg Vorbis stream held in memory. Samples go to the Vorbis
 * encoder in blocks, finished blocks become packets, the Ogg stream gathers packets into pages,
 * and the pages' bytes are appended to the result. The three header packets must enter the stream
 * before the audio, and the encoder must be told of the end before the last packets and pages are
 * drained.
 */
#include "tools/kelvane-data/oggvorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "tools/kelvane-data/builder.h"

namespace kelvane_data {

namespace {

void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Every page the stream can give; `flush` also the last, partial one.
void DrainPages(ogg_stream_state& os, std::vector<std::uint8_t>& out, bool flush) {
  ogg_page page;
  while ((flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) != 0) Append(out, page);
}

// Hands every finished block of the encoder to the stream.
void DrainPackets(vorbis_dsp_state& vd, vorbis_block& vb, ogg_stream_state& os, std::vector<std::uint8_t>& out) {
  ogg_packet packet;
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    // With no packet asked for here, the block goes through the bitrate manager, which hands out
    // the packets below.
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
      ogg_stream_packetin(&os, &packet);
      DrainPages(os, out, false);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const StereoSignal& signal, int rate, float quality, int serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  // On refusal only the info has been set up, so it alone is cleared before the throw.
  if (vorbis_encode_init_vbr(&vi, 2, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw BuildError("the Vorbis encoder refuses rate " + std::to_string(rate));
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  std::vector<std::uint8_t> out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  DrainPages(os, out, true);  // the headers on pages of their own, as decoders expect

  constexpr std::size_t kBlock = 4096;
  // The shorter channel sets the length, so neither copy reads past its end; 10000 samples go in
  // as 4096, 4096 and 1808.
  const std::size_t size = std::min(signal.left.size(), signal.right.size());
  for (std::size_t pos = 0; pos < size; pos += kBlock) {
    std::size_t n = std::min(kBlock, size - pos);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    std::copy_n(signal.left.data() + pos, n, buffer[0]);
    std::copy_n(signal.right.data() + pos, n, buffer[1]);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    DrainPackets(vd, vb, os, out);
  }
  // Without this call the encoder would hold back its last samples, waiting for more.
  vorbis_analysis_wrote(&vd, 0);  // end of stream
  DrainPackets(vd, vb, os, out);
  DrainPages(os, out, true);

  // The reverse of the set-up order, since the later objects point to the earlier ones.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace kelvane_data
