#pragma once

#include <nlohmann/json.hpp>

#include "tools/sound/signal.h"

namespace Tessary::Sound {

/// A sound effect: "layers", each a voice (see `VoiceSpec`) with "freq" (Hz), "at" and "seconds" (s), "velocity" and
/// "pan"; an optional "reverb" {"size", "damping", "wet"}; "rate". A "loop" effect lasts "length" seconds and wraps
/// whatever runs past its end onto its start. Otherwise it ends where it falls below -70 dB of its peak.
Signal RenderEffect(const nlohmann::json& source);

/// Adds the room of `reverb` ({"size", "damping", "wet"}) to `signal`. For a loop the room hears the loop go round
/// until it has settled, so the end flows into the start.
void AddRoom(Signal& signal, const nlohmann::json& reverb, bool loop);

}  // namespace Tessary::Sound
