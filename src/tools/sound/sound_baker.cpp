/*
 * Turns a JSON description of a sound into a levelled stereo clip and a WAVE file, and reads WAVE
 * files back. BakeSound works in memory: it renders, levels, limits and then measures.
 * BakeSoundFile parses the source, hands it to BakeSound, and puts the source's path in front of
 * any error from those two steps before it encodes and writes the result.
 */
#include "tools/sound/sound_baker.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/audio/wav.h"
#include "tools/sound/music_score.h"
#include "tools/sound/sound_effect.h"

namespace Tessary::Sound {

namespace {

/// Seconds around a peak over which the limiter eases the level down.
constexpr double kLimiterWindow = 0.005;

std::vector<std::byte> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::invalid_argument("cannot read " + path.string());
  // The extra parentheses round the first iterator keep this line from being parsed as a function
  // declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::byte> out(bytes.size());
  std::memcpy(out.data(), bytes.data(), bytes.size());
  return out;
}

}  // namespace

BakedSound BakeSound(const nlohmann::json& source) {
  BakedSound baked;
  const bool music = source.contains("tempo");
  baked.Loop = music || source.value("loop", false);
  baked.Audio = music ? RenderMusic(source) : RenderEffect(source);
  baked.Target = source.value("loudness", music ? -16.0 : -22.0);
  // Decibels become a sample height: -6 gives about 0.50 and -1 about 0.89.
  baked.Ceiling = static_cast<float>(std::pow(10.0, source.value("ceiling", music ? -1.0 : -6.0) / 20));

  // Level to the loudness wanted, then ease any peak under the ceiling; the limiter wraps round a loop's seam.
  // The gates see quiet tails differently at another level, so the levelling repeats until it holds.
  for (int round = 0; round < 3; ++round) {
    const Measure raw = MeasureSignal(baked.Audio, baked.Loop);
    // A silent render has no level to start from, so it is refused before a gain is worked out
    // from it.
    if (raw.Peak <= 0 || raw.Loudness <= -70) throw std::invalid_argument("the source makes no sound");
    // A clip at -28 with a target of -22 is scaled by 10^(6/20), about 2.
    baked.Audio.Scale(static_cast<float>(std::pow(10.0, (baked.Target - raw.Loudness) / 20)));
  }
  // Limiting comes after the last scaling, which could otherwise lift peaks over the ceiling
  // again.
  Limit(baked.Audio, baked.Ceiling * 0.98F, kLimiterWindow, baked.Loop);
  baked.Figures = MeasureSignal(baked.Audio, baked.Loop);
  return baked;
}

BakedSound BakeSoundFile(const std::filesystem::path& source, const std::filesystem::path& wave) {
  std::ifstream file(source);
  if (!file) throw std::invalid_argument("cannot read " + source.string());
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(file);
  } catch (const nlohmann::json::exception& error) {
    throw std::invalid_argument(source.string() + ": " + error.what());
  }
  BakedSound baked;
  try {
    baked = BakeSound(json);
  } catch (const std::exception& error) {
    throw std::invalid_argument(source.string() + ": " + error.what());
  }
  std::vector<float> interleaved(baked.Audio.Frames() * 2);
  for (size_t i = 0; i < baked.Audio.Frames(); ++i) {
    interleaved[2 * i] = baked.Audio.Left[i];
    interleaved[2 * i + 1] = baked.Audio.Right[i];
  }
  const auto clip = Engine::AudioClip::Create(source.stem().string(), std::move(interleaved), 2, baked.Audio.Rate);
  const auto bytes = Engine::EncodeWav(*clip, Engine::WavEncoding::Pcm16);
  std::filesystem::create_directories(wave.parent_path());
  // The bytes go to a neighbouring file that is renamed at the end, so a write that throws leaves
  // an earlier wave untouched. The inner block closes the stream before the rename.
  const std::filesystem::path partial = wave.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::invalid_argument("cannot write " + wave.string());
  }
  std::filesystem::rename(partial, wave);
  return baked;
}

Signal ReadWave(const std::filesystem::path& wave) {
  const auto bytes = ReadFile(wave);
  const auto clip = Engine::DecodeWav(bytes, wave.filename().string());
  Signal signal(clip->SampleRate(), static_cast<size_t>(clip->FrameCount()));
  const auto samples = clip->Samples();
  const int channels = clip->Channels();
  for (size_t i = 0; i < signal.Frames(); ++i) {
    signal.Left[i] = samples[i * channels];
    // With one channel the offset is 0 and both sides get the same sample; with two it picks the
    // right one.
    signal.Right[i] = samples[i * channels + (channels - 1)];
  }
  return signal;
}

}  // namespace Tessary::Sound
