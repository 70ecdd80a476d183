/*
 * Builds small WAV files in memory and checks what DecodeWav makes of them. The helpers nest: Put
 * writes numbers, Chunk wraps a body in tag and size, Format and Pcm16 make the bodies, and Riff
 * joins finished chunks into a file. Three tests compare decoded samples with known values, one of
 * them by way of EncodeWav; the last feeds in damaged files and expects a FormatError that names
 * the clip.
 */
#include "engine/audio/wav.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::byte>;

void Put(Bytes& out, uint32_t value, int size) {
  // Lowest byte first, as RIFF stores numbers: 0xFFFE in two bytes becomes FE FF. Bits above the
  // requested size are dropped.
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i)));
}

Bytes Chunk(std::string_view tag, const Bytes& body) {
  Bytes out;
  for (char c : tag) out.push_back(static_cast<std::byte>(c));
  // The size counts the body without its padding. A three-byte body says 3 but takes four bytes,
  // so a reader has to step over the extra one to find the next tag.
  Put(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(std::byte{0});
  return out;
}

Bytes Riff(std::initializer_list<Bytes> chunks, std::string_view form = "WAVE") {
  Bytes body;
  for (char c : form) body.push_back(static_cast<std::byte>(c));
  for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  return Chunk("RIFF", body);
}

/// A whole format chunk; `extensible` writes the tag into the sub-format of a 40-byte chunk instead.
Bytes Format(uint16_t tag, int channels, int bits, bool extensible = false, int blockAlign = 0) {
  Bytes out;
  Put(out, extensible ? 0xFFFE : tag, 2);
  Put(out, static_cast<uint32_t>(channels), 2);
  Put(out, 8000, 4);
  Put(out, static_cast<uint32_t>(8000 * channels * bits / 8), 4);
  Put(out, static_cast<uint32_t>(blockAlign ? blockAlign : channels * bits / 8), 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  if (extensible) {
    // Counts the bytes that follow it: 2 + 4 + 2 + 14 = 22. With the 16 basic bytes and this
    // two-byte field the chunk comes to 40.
    Put(out, 22, 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    Put(out, 0, 4);
    Put(out, tag, 2);
    // Filler for the rest of the 16-byte sub-format, so the decoder has to accept the file on the
    // leading tag alone.
    for (int i = 0; i < 14; ++i) out.push_back(std::byte{0x11});
  }
  return Chunk("fmt ", out);
}

Bytes Pcm16(std::initializer_list<int16_t> samples) {
  Bytes out;
  for (int16_t sample : samples) Put(out, static_cast<uint16_t>(sample), 2);
  return out;
}

TEST(Wav, RoundTripKeepsSamplesRateAndName) {
  const struct {
    WavEncoding encoding;
    int channels;
    float tolerance;
  } cases[] = {
      {WavEncoding::Pcm16, 1, 1.0F / 32767},
      {WavEncoding::Pcm16, 2, 1.0F / 32767},
      {WavEncoding::Pcm24, 1, 2.0F / 8388607},
      {WavEncoding::Pcm24, 2, 2.0F / 8388607},
      {WavEncoding::Float32, 1, 0},
      {WavEncoding::Float32, 2, 0},
  };
  // Six samples: an odd number of mono 24-bit frames needs the data chunk padded.
  std::vector<float> samples = {-1.0F, 1.0F, 0.0F, 0.3F, -0.7F, 0.999F};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.encoding) << " x" << c.channels);
    // Mono keeps three samples, which at 24 bits is 9 bytes and so an odd chunk. Stereo keeps all
    // six as three whole frames.
    const auto wanted = std::vector(samples.begin(), samples.end() - (c.channels == 1 ? 3 : 0));
    const auto clip = AudioClip::Create("chime", wanted, c.channels, 22050);
    const auto decoded = DecodeWav(EncodeWav(*clip, c.encoding), "chime");
    EXPECT_EQ(decoded->Name(), "chime");
    EXPECT_EQ(decoded->Channels(), c.channels);
    EXPECT_EQ(decoded->SampleRate(), 22050);
    ASSERT_EQ(decoded->SampleCount(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) EXPECT_NEAR(decoded->Sample(i), wanted[i], c.tolerance) << i;
  }
}

TEST(Wav, ReadsExtensibleHeadersAndSkipsOtherChunks) {
  const Bytes data = Chunk("data", Pcm16({16384, -16384, 32767, -32768}));
  // Both files hold the same two stereo frames. The second puts a three-byte LIST chunk first, so
  // forgetting its padding byte would misplace every later tag, and an empty fact chunk between
  // format and data. Samples are divided by 32768: 16384 gives 0.5, and -32768 gives exactly -1.
  const Bytes files[] = {
      Riff({Format(1, 2, 16, true), data}),
      Riff({Chunk("LIST", {std::byte{1}, std::byte{2}, std::byte{3}}), Format(1, 2, 16), Chunk("fact", {}), data}),
  };
  for (const Bytes& file : files) {
    const auto clip = DecodeWav(file, "step");
    ASSERT_EQ(clip->Samples().size(), 4U);
    EXPECT_EQ(clip->FrameCount(), 2);
    EXPECT_FLOAT_EQ(clip->Samples()[0], 0.5F);
    EXPECT_FLOAT_EQ(clip->Samples()[2], 32767.0F / 32768);
    EXPECT_FLOAT_EQ(clip->Samples()[3], -1.0F);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0 / 8000);
  }
}

TEST(Wav, NonFiniteFloatsReadAsSilence) {
  Bytes body;
  for (float value : {0.25F, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()})
    Put(body, std::bit_cast<uint32_t>(value), 4);
  const auto clip = DecodeWav(Riff({Format(3, 1, 32), Chunk("data", body)}), "hiss");
  // The comparison is exact, and a NaN left in the clip would fail it, since NaN equals nothing.
  EXPECT_EQ(clip->Samples(), (std::vector{0.25F, 0.0F, 0.0F}));
}

TEST(Wav, DamagedFileThrowsNamingTheClip) {
  const Bytes data = Chunk("data", Pcm16({1, 2, 3, 4}));
  Bytes truncated = Riff({Format(1, 1, 16), data});
  // Leaves 5 of the 8 sample bytes while the size fields still promise all of them.
  truncated.resize(truncated.size() - 3);
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"not RIFF", Riff({Format(1, 1, 16), data}, "AVI ")},
      {"cut short", truncated},
      {"no format", Riff({data})},
      {"no data", Riff({Format(1, 1, 16)})},
      {"short format", Riff({Chunk("fmt ", Pcm16({1, 1, 2})), data})},
      {"8-bit", Riff({Format(1, 1, 8), data})},
      {"compressed", Riff({Format(2, 1, 16), data})},
      {"64-bit float", Riff({Format(3, 1, 64), data})},
      {"three channels", Riff({Format(1, 3, 16), data})},
      {"wrong block size", Riff({Format(1, 2, 16, false, 6), data})},
  };
  // An exception of another type is not caught here and fails the test as well, so damage has to
  // surface as FormatError.
  for (const auto& [label, file] : cases) {
    try {
      DecodeWav(file, "door creak");
      ADD_FAILURE() << label << " decoded";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string_view(error.what()).find("door creak"), std::string_view::npos) << label;
    }
  }
}

}  // namespace
}  // namespace Engine
