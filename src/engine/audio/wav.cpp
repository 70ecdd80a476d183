/*
 * Converts between RIFF WAVE bytes and audio clips. DecodeWav walks the chunks, has ReadFormat
 * check the format chunk, and cuts up the sample data only after the walk, so the two chunks may
 * come in either order. It hands 16-bit PCM to the clip as integers, and 24-bit PCM and float as
 * floats. EncodeWav writes a 44-byte header, the samples and a pad byte if needed. Numbers are
 * built and split byte by byte, lowest first, so the host's byte order does not matter.
 */
#include "engine/audio/wav.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t ReadU32(const std::byte* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

uint16_t ReadU16(const std::byte* at) {
  return static_cast<uint16_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8);
}

// Compares four bytes whatever the tag's length, so the tag must have four characters and `at`
// four readable bytes.
bool HasTag(const std::byte* at, std::string_view tag) { return std::memcmp(at, tag.data(), 4) == 0; }

struct WaveFormat {
  uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

WaveFormat ReadFormat(std::span<const std::byte> body, const std::string& name) {
  if (body.size() < 16) throw FormatError(fmt::format("Wave '{}': format chunk is too short", name));
  // Clearing the rate's top bit keeps it from turning negative as an int; 0x80000000 becomes 0 and
  // is refused below.
  WaveFormat format{.tag = ReadU16(&body[0]),
                    .channels = ReadU16(&body[2]),
                    .sampleRate = static_cast<int>(ReadU32(&body[4]) & 0x7FFFFFFF),
                    .bits = ReadU16(&body[14]),
                    .blockAlign = ReadU16(&body[12])};
  if (format.tag == kFormatExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (body.size() < 40) throw FormatError(fmt::format("Wave '{}': extensible format chunk is too short", name));
    // Offset 24 lies past the 16 common bytes, the extension size (2), the valid bits (2) and the
    // channel mask (4). The tag found there then goes through the same checks as a plain one.
    format.tag = ReadU16(&body[24]);
  }
  const bool supported = (format.tag == kFormatPcm && (format.bits == 16 || format.bits == 24)) ||
                         (format.tag == kFormatFloat && format.bits == 32);
  if (!supported)
    throw FormatError(fmt::format("Wave '{}': format {} at {} bits is not supported", name, format.tag, format.bits));
  if (format.channels != 1 && format.channels != 2)
    throw FormatError(fmt::format("Wave '{}': {} channels are not supported", name, format.channels));
  if (format.sampleRate <= 0) throw FormatError(fmt::format("Wave '{}': sample rate is 0", name));
  // Stereo at 24 bits needs 2 * 24 / 8 = 6. Holding to this means samples are tightly packed, and
  // DecodeWav can divide by the block size without meeting 0.
  if (format.blockAlign != format.channels * format.bits / 8)
    throw FormatError(fmt::format("Wave '{}': block size {} does not fit the format", name, format.blockAlign));
  return format;
}

// Handles 24-bit PCM and, as the default, 32-bit float; DecodeWav converts 16-bit samples itself.
float DecodeSample(const std::byte* at, int bits) {
  switch (bits) {
    case 24: {
      const uint32_t raw =
          static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16;
      // Shifting up and back down copies the sign bit into the top byte: FF FF FF becomes
      // 0xFFFFFF00, then -1. The lowest value, 00 00 80 in file order, gives exactly -1.0.
      return static_cast<float>(static_cast<int32_t>(raw << 8) >> 8) / 8388608.0F;
    }
    default: {
      const float value = std::bit_cast<float>(ReadU32(at));
      return std::isfinite(value) ? value : 0.0F;
    }
  }
}

void PutU32(std::vector<std::byte>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::byte>(value >> shift));
}

void PutU16(std::vector<std::byte>& out, uint16_t value) {
  out.push_back(static_cast<std::byte>(value));
  out.push_back(static_cast<std::byte>(value >> 8));
}

void PutTag(std::vector<std::byte>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::byte>(c));
}

}  // namespace

AudioClipRef DecodeWav(std::span<const std::byte> bytes, std::string name) {
  if (bytes.size() < 12 || !HasTag(&bytes[0], "RIFF") || !HasTag(&bytes[8], "WAVE"))
    throw FormatError(fmt::format("Wave '{}': not a RIFF WAVE file", name));
  std::optional<WaveFormat> format;
  std::optional<std::span<const std::byte>> data;
  // Fewer than 8 bytes left over cannot hold a chunk header and are ignored.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = ReadU32(&bytes[at + 4]);
    // The loop condition keeps this subtraction from going below 0, and comparing this way avoids
    // adding an unchecked size to an offset.
    if (size > bytes.size() - at - 8)
      throw FormatError(fmt::format("Wave '{}': a chunk runs past the end of the file", name));
    const auto body = bytes.subspan(at + 8, size);
    // If a chunk is repeated, the last one wins.
    if (HasTag(&bytes[at], "fmt ")) format = ReadFormat(body, name);
    if (HasTag(&bytes[at], "data")) data = body;
    at += 8 + size + (size & 1);  // Chunks are padded to an even size.
  }
  if (!format) throw FormatError(fmt::format("Wave '{}': no format chunk", name));
  if (!data) throw FormatError(fmt::format("Wave '{}': no data chunk", name));

  // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
  // give 2 frames and 4 samples.
  const size_t frames = data->size() / static_cast<size_t>(format->blockAlign);
  const int bytesPerSample = format->bits / 8;
  const size_t count = frames * static_cast<size_t>(format->channels);
  if (format->tag == kFormatPcm && format->bits == 16) {
    std::vector<int16_t> pcm16(count);
    for (size_t i = 0; i < count; ++i) pcm16[i] = static_cast<int16_t>(ReadU16(&(*data)[i * 2]));
    return AudioClip::Create(std::move(name), std::move(pcm16), format->channels, format->sampleRate);
  }
  std::vector<float> samples(count);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = DecodeSample(&(*data)[i * bytesPerSample], format->bits);
  return AudioClip::Create(std::move(name), std::move(samples), format->channels, format->sampleRate);
}

std::vector<std::byte> EncodeWav(const AudioClip& clip, WavEncoding encoding) {
  const int bits = encoding == WavEncoding::Pcm16 ? 16 : encoding == WavEncoding::Pcm24 ? 24 : 32;
  const auto samples = clip.Samples();
  const auto dataSize = static_cast<uint32_t>(samples.size() * static_cast<size_t>(bits / 8));
  const auto blockAlign = static_cast<uint16_t>(clip.Channels() * bits / 8);

  std::vector<std::byte> out;
  out.reserve(44 + dataSize + 1);
  PutTag(out, "RIFF");
  // Counts all that follows this field, including the pad byte. One mono 24-bit sample gives 36 +
  // 3 + 1 = 40 in a 48-byte file, while the data chunk's own size stays 3.
  PutU32(out, 36 + dataSize + (dataSize & 1));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, encoding == WavEncoding::Float32 ? kFormatFloat : kFormatPcm);
  PutU16(out, static_cast<uint16_t>(clip.Channels()));
  PutU32(out, static_cast<uint32_t>(clip.SampleRate()));
  PutU32(out, static_cast<uint32_t>(clip.SampleRate()) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, static_cast<uint16_t>(bits));
  PutTag(out, "data");
  PutU32(out, dataSize);
  for (float sample : samples) {
    if (encoding == WavEncoding::Float32) {
      PutU32(out, std::bit_cast<uint32_t>(sample));
      continue;
    }
    // The scale that decoding divides by; full scale positive is one step short of 1.
    const int scale = encoding == WavEncoding::Pcm16 ? 32768 : 8388608;
    // At 16 bits, 1.0 scales to 32768 and is clamped to 32767, while -1.0 fits as -32768. The
    // unsigned cast keeps the two's complement bits for the byte shifts below.
    const auto value = static_cast<uint32_t>(Clamp(RoundToInt(sample * static_cast<float>(scale)), -scale, scale - 1));
    out.push_back(static_cast<std::byte>(value));
    out.push_back(static_cast<std::byte>(value >> 8));
    if (encoding == WavEncoding::Pcm24) out.push_back(static_cast<std::byte>(value >> 16));
  }
  if (dataSize & 1) out.push_back(std::byte{0});
  return out;
}

}  // namespace Engine
