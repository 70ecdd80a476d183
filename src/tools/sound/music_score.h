#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "tools/sound/signal.h"

namespace Tessary::Sound {

/// MIDI note number of a name such as "C4", "F#3" or "Bb5" (C4 is 60). Throws std::invalid_argument.
int NoteNumber(std::string_view name);
double NoteFrequency(double midi);

/// A chord by name: a root, a quality ("", "m", "7", "maj7", "m7", "sus2", "sus4", "6", "m6", "9", "m9", "maj9",
/// "add9", "7sus4", "5") and an optional bass after "/". Pitch classes of the root and bass, offsets of the tones.
struct Chord {
  int Root = 0;
  int Bass = 0;
  std::vector<int> Tones;

  static Chord Parse(std::string_view name);
};

/// A seamless loop of music. The source gives "tempo" (beats a minute), "beatsPerBar", "chords" (one name a bar,
/// or "name:beats"; "|" is only for reading), "voices" by name and "parts", each playing one voice:
///
///   chords   the chord, held, in a close voicing near "octave"
///   arp      the chord's tones by "pattern" (indices from the root upwards, "." a rest), one every "step" beats
///   bass     the chord's bass on the "rhythm" ("x" full, "o" soft, "." rest), one step every "step" beats
///   melody   "notes": "name:beats[:velocity]" or "r:beats" for a rest
///   rhythm   the "rhythm" at "note" (a name) or "freq"
///   scatter  "count" notes from "notes", at random times over the loop, "seed" fixing them
///
/// Each part has "gain", "pan", "octave", "length" (beats a note sounds; the step by default) and "humanize"
/// (seconds of timing spread). A "reverb" adds the room. What rings past the end sounds again at the start.
Signal RenderMusic(const nlohmann::json& source);

/// Seconds of one pass of the loop.
double LoopSeconds(const nlohmann::json& source);

}  // namespace Tessary::Sound
