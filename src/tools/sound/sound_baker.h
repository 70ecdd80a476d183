#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tools/sound/loudness.h"
#include "tools/sound/signal.h"

namespace Tessary::Sound {

/// A clip made from its source, with what it measures once levelled.
struct BakedSound {
  Signal Audio;
  Measure Figures;
  bool Loop = false;
  /// The loudness it was levelled to (LUFS) and the highest sample it may reach (full scale 1).
  double Target = -16;
  float Ceiling = 1;
};

/// Makes the clip a source describes. A source with a "tempo" is a piece of music (always a seamless loop), any other
/// a sound effect (a loop when "loop" is true). Both are levelled to their "loudness" (LUFS) and kept below their
/// "ceiling" (dBFS; -1 for music, -6 for effects, which play over it). Throws std::invalid_argument for a source it
/// cannot read.
BakedSound BakeSound(const nlohmann::json& source);

/// Bakes the source file into a 16-bit WAVE file.
BakedSound BakeSoundFile(const std::filesystem::path& source, const std::filesystem::path& wave);

/// Reads a WAVE file back as a signal.
Signal ReadWave(const std::filesystem::path& wave);

}  // namespace Tessary::Sound
