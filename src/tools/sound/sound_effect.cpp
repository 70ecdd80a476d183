/*
 * Mixes the layers of a JSON effect into one stereo signal, with an optional room. RenderEffect
 * first renders each layer to mono, since a one-shot's length is known only once the longest reach
 * of its layers is, then places and pans them in the signal. AddRoom adds the reverb on top of the
 * dry sound. Loops keep their exact length, while one-shots are trimmed and faded at the end.
 */
#include "tools/sound/sound_effect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/sound/voice.h"

namespace Tessary::Sound {

void AddRoom(Signal& signal, const nlohmann::json& reverb, bool loop) {
  // A "reverb" that is not an object leaves the signal dry.
  if (!reverb.is_object()) return;
  Reverb room(signal.Rate, reverb.value("size", 0.5F), reverb.value("damping", 0.5F));
  const float wet = reverb.value("wet", 0.2F);
  if (!loop) {
    Signal out(signal.Rate, signal.Frames());
    room.Process(signal, out, wet);
    for (size_t i = 0; i < signal.Frames(); ++i) {
      signal.Left[i] += out.Left[i];
      signal.Right[i] += out.Right[i];
    }
    return;
  }
  // Rounds enough for the room's tail to have died below hearing before the last, which is kept.
  const size_t frames = signal.Frames();
  // A 2 second loop gets 6 + 1 = 7 rounds and a 10 second one the minimum of 3. Counting very
  // short loops as 0.1 seconds bounds the number of rounds.
  const int rounds = std::max(3, static_cast<int>(std::ceil(12.0 / std::max(signal.Seconds(), 0.1))) + 1);
  Signal repeated(signal.Rate, frames * rounds), wetOut(signal.Rate, frames * rounds);
  for (int r = 0; r < rounds; ++r) {
    std::copy(signal.Left.begin(), signal.Left.end(), repeated.Left.begin() + static_cast<int64_t>(r * frames));
    std::copy(signal.Right.begin(), signal.Right.end(), repeated.Right.begin() + static_cast<int64_t>(r * frames));
  }
  room.Process(repeated, wetOut, wet);
  const size_t last = frames * (rounds - 1);
  for (size_t i = 0; i < frames; ++i) {
    signal.Left[i] += wetOut.Left[last + i];
    signal.Right[i] += wetOut.Right[last + i];
  }
}

Signal RenderEffect(const nlohmann::json& source) {
  const int rate = source.value("rate", 48000);
  const bool loop = source.value("loop", false);
  const auto& layers = source.at("layers");
  if (!layers.is_array() || layers.empty()) throw std::invalid_argument("an effect needs \"layers\"");

  std::vector<std::pair<std::vector<float>, const nlohmann::json*>> voices;
  size_t end = 0;
  uint32_t seed = source.value("seed", 1U);
  for (const auto& layer : layers) {
    const VoiceSpec spec = VoiceSpec::Read(layer);
    // Each layer takes the next seed. The multiplication wraps at 32 bits, and as the factor is
    // odd, different seeds stay different.
    auto mono = RenderVoice(spec, layer.value("freq", 440.0), layer.value("seconds", 0.1),
                            layer.value("velocity", 1.0F), rate, seed++ * 2654435761U);
    const auto at = static_cast<size_t>(layer.value("at", 0.0) * rate);
    end = std::max(end, at + mono.size());
    // The pointer refers into `source`, which outlives this list.
    voices.emplace_back(std::move(mono), &layer);
  }
  const bool room = source.contains("reverb");
  // A loop must give its "length", or at() throws. A one-shot with a room gets two more seconds
  // for the tail, which the trimming below shortens again.
  const size_t frames =
      loop ? static_cast<size_t>(source.at("length").get<double>() * rate) : end + (room ? rate * 2 : 0);
  Signal signal(rate, frames);
  for (const auto& [mono, layer] : voices)
    signal.Add(mono, static_cast<int64_t>(layer->value("at", 0.0) * rate), 1.0F, layer->value("pan", 0.0F), loop);
  if (room) AddRoom(signal, source["reverb"], loop);
  if (!loop) {
    // Cut the silent end, then let the last millisecond fall to nothing.
    const float floor = signal.Peak() * 3.2e-4F;
    // Both channels must be under the floor for a frame to go. In an all-zero signal the floor is
    // 0 and nothing lies below it, so nothing is cut.
    size_t last = signal.Frames();
    while (last > 1 && std::abs(signal.Left[last - 1]) < floor && std::abs(signal.Right[last - 1]) < floor) --last;
    signal.Resize(last);
    // At a rate of 48000 this is 48 frames: the last is multiplied by 0, the one before by 1/48,
    // and so on back to 47/48.
    const size_t fade = std::min(last, static_cast<size_t>(rate / 1000));
    for (size_t i = 0; i < fade; ++i) {
      const float gain = static_cast<float>(i) / static_cast<float>(fade);
      signal.Left[last - 1 - i] *= gain;
      signal.Right[last - 1 - i] *= gain;
    }
  }
  return signal;
}

}  // namespace Tessary::Sound
