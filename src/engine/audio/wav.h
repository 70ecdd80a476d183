#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

enum class WavEncoding { Pcm16, Pcm24, Float32 };

/// Reads a RIFF WAVE file: 16- or 24-bit PCM or 32-bit float, mono or stereo, any rate, plain or extensible format
/// header. Chunks other than "fmt " and "data" are skipped; non-finite float samples read as 0. Throws FormatError,
/// naming `name`, for a damaged file or any other encoding.
AudioClipRef DecodeWav(std::span<const std::byte> bytes, std::string name);

/// A whole RIFF WAVE file holding `clip`. Integer encodings round, and clamp to their range.
std::vector<std::byte> EncodeWav(const AudioClip& clip, WavEncoding encoding = WavEncoding::Pcm16);

}  // namespace Engine
