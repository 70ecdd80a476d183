/*
 * Turns a JSON score into one stereo loop. The chord list is read first, because its total of
 * beats fixes the loop's length and the chords steer most kinds of part. Each part then becomes a
 * list of timed events, and each event is rendered as a mono voice and added to the signal with
 * wrapping, so late tails land on the start. The room comes last, over the whole mix. Random seeds
 * derive from part and event numbers, so reordering parts changes their variation.
 */
#include "tools/sound/music_score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/sound/sound_effect.h"
#include "tools/sound/voice.h"

namespace Tessary::Sound {

namespace {

// Returns semitones above C, 0 to 11 for ordinary spellings, and leaves in `used` how many
// characters the note took, so that the caller can read on. "Bb7" gives 11 - 1 = 10 with `used` 2;
// "Cb" wraps from -1 to 11.
int PitchClass(std::string_view name, size_t& used) {
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a note: " + std::string(name));
  int pitch = kNatural[name[0] - 'A'];
  used = 1;
  for (; used < name.size() && (name[used] == '#' || name[used] == 'b'); ++used) pitch += name[used] == '#' ? 1 : -1;
  return (pitch + 12) % 12;
}

// A bar line is dropped only when it stands alone between spaces; "C|F" stays one token.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::istringstream stream{std::string(text)};
  for (std::string token; stream >> token;)
    if (token != "|") tokens.push_back(token);
  return tokens;
}

/// Splits "a:b:c".
std::vector<std::string> Fields(const std::string& token) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(token);
  while (std::getline(stream, part, ':')) parts.push_back(part);
  return parts;
}

// `stod` stops quietly at the first character it cannot use, so the length check is what refuses
// "1.5x".
double Real(const std::string& text) {
  size_t used = 0;
  const double value = std::stod(text, &used);
  if (used != text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

// Start and duration are in beats from the start of the loop, not seconds.
struct TimedChord {
  double Beat, Beats;
  Chord Value;
};

// Lays the chords end to end. With four beats a bar, "C Am:2 F:2" starts them at 0, 4 and 6 and
// ends at 8. The result is never empty, which `ChordAt` and the callers' use of `back()` rely on.
std::vector<TimedChord> ReadChords(const nlohmann::json& source, double beatsPerBar) {
  std::vector<TimedChord> chords;
  double beat = 0;
  for (const std::string& token : Tokens(source.at("chords").get<std::string>())) {
    const auto fields = Fields(token);
    const double beats = fields.size() > 1 ? Real(fields[1]) : beatsPerBar;
    chords.push_back({beat, beats, Chord::Parse(fields[0])});
    beat += beats;
  }
  if (chords.empty()) throw std::invalid_argument("music needs \"chords\"");
  return chords;
}

// The small tolerance hands a beat that rounding left just short of a boundary to the next chord.
// Beats past the end get the last chord.
const TimedChord& ChordAt(const std::vector<TimedChord>& chords, double beat) {
  for (const TimedChord& chord : chords)
    if (beat < chord.Beat + chord.Beats - 1e-6) return chord;
  return chords.back();
}

/// The chord's tones from the root at `octave` upwards, index 0 the root; indices past the tones climb octaves.
int ArpNote(const Chord& chord, int octave, int index) {
  // The division rounds down for negative indices too, so `within` stays a valid tone index. For a
  // C triad at octave 4, index 4 is one octave up plus tone 1, note 76; index -1 is one octave
  // down plus tone 2, note 55.
  const int count = static_cast<int>(chord.Tones.size());
  const int octaves = index >= 0 ? index / count : -((-index + count - 1) / count);
  const int within = index - octaves * count;
  return 12 * (octave + 1) + chord.Root + chord.Tones[within] + 12 * octaves;
}

/// A close voicing: each tone in the octave that starts a fifth below the part's centre.
std::vector<int> Voicing(const Chord& chord, int octave) {
  // Notes land from `centre - 7` up to, but not including, `centre + 5`. At octave 4 that is 60 to
  // 71, so an F triad comes out as 60, 65, 69, with its fifth at the bottom.
  const int centre = 12 * (octave + 1) + 7;
  std::vector<int> notes;
  for (int tone : chord.Tones) {
    int note = 12 * (octave + 1) + (chord.Root + tone) % 12;
    while (note < centre - 7) note += 12;
    while (note >= centre + 5) note -= 12;
    notes.push_back(note);
  }
  std::sort(notes.begin(), notes.end());
  // Tones that fold onto the same note would sound twice as loud; `unique` sees only neighbours,
  // hence the sort before it.
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

// One note to render. `Seconds` counts from the start of the loop and may lie past its end, since
// adding to the signal wraps.
struct Event {
  double Seconds;
  double Midi;
  double Length;  // seconds
  float Velocity;
};

// Scrambles two numbers into a seed, relying on unsigned wrap-around. The result is never 0, a
// state an xorshift generator cannot leave.
uint32_t Mix(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1U ^ (b + 0x7F4A7C15U + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 0x2C1B3C6DU;
  h ^= h >> 12;
  return h ? h : 1;
}

}  // namespace

// Unlike `PitchClass`, accidentals are not wrapped into the octave. "F#3" is 12 * 4 + 6 = 54, and
// "C-1" is 0.
int NoteNumber(std::string_view name) {
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a note: " + std::string(name));
  int pitch = kNatural[name[0] - 'A'];
  size_t used = 1;
  for (; used < name.size() && (name[used] == '#' || name[used] == 'b'); ++used) pitch += name[used] == '#' ? 1 : -1;
  const std::string octave(name.substr(used));
  // Checked before `stoi`, which would read "C4x" as C4.
  if (octave.empty() || octave.find_first_not_of("-0123456789") != std::string::npos)
    throw std::invalid_argument("a note needs its octave: " + std::string(name));
  // The letter's own octave counts: Cb4 is B3.
  return 12 * (std::stoi(octave) + 1) + pitch;
}

// Equal temperament around note 69 at 440 Hz; 12 more doubles the frequency, and note 60 is about
// 261.6 Hz.
double NoteFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

// Splits off the bass at the slash, takes the root from the front and looks up what is left as the
// quality. "Am7/G" gives root 9, tones 0, 3, 7, 10 and bass 7. Without a slash the bass is the
// root.
Chord Chord::Parse(std::string_view name) {
  // Offsets are semitones above the root. A ninth is kept as 14 so that an arpeggio plays it above
  // the octave, while `Voicing` folds it down. The transparent comparator allows lookup by
  // `string_view`.
  static const std::map<std::string, std::vector<int>, std::less<>> kQualities = {{"", {0, 4, 7}},
                                                                                  {"m", {0, 3, 7}},
                                                                                  {"7", {0, 4, 7, 10}},
                                                                                  {"maj7", {0, 4, 7, 11}},
                                                                                  {"m7", {0, 3, 7, 10}},
                                                                                  {"sus2", {0, 2, 7}},
                                                                                  {"sus4", {0, 5, 7}},
                                                                                  {"6", {0, 4, 7, 9}},
                                                                                  {"m6", {0, 3, 7, 9}},
                                                                                  {"9", {0, 4, 7, 10, 14}},
                                                                                  {"m9", {0, 3, 7, 10, 14}},
                                                                                  {"maj9", {0, 4, 7, 11, 14}},
                                                                                  {"add9", {0, 4, 7, 14}},
                                                                                  {"madd9", {0, 3, 7, 14}},
                                                                                  {"7sus4", {0, 5, 7, 10}},
                                                                                  {"5", {0, 7}},
                                                                                  {"6add9", {0, 4, 7, 9, 14}}};
  Chord chord;
  const size_t slash = name.find('/');
  const std::string_view head = name.substr(0, slash);
  size_t used = 0;
  chord.Root = PitchClass(head, used);
  const auto quality = kQualities.find(head.substr(used));
  if (quality == kQualities.end()) throw std::invalid_argument("unknown chord: " + std::string(name));
  chord.Tones = quality->second;
  chord.Bass = chord.Root;
  if (slash != std::string_view::npos) chord.Bass = PitchClass(name.substr(slash + 1), used);
  return chord;
}

// Uses the same chord reading and default bar as `RenderMusic`, so the two must change together.
// Eight beats at tempo 120 last 4 seconds.
double LoopSeconds(const nlohmann::json& source) {
  const double beatsPerBar = source.value("beatsPerBar", 4.0);
  const auto chords = ReadChords(source, beatsPerBar);
  return (chords.back().Beat + chords.back().Beats) * 60.0 / source.at("tempo").get<double>();
}

Signal RenderMusic(const nlohmann::json& source) {
  const int rate = source.value("rate", 32000);
  const double tempo = source.at("tempo").get<double>();
  // Written as a negated comparison so that a NaN is refused as well.
  if (!(tempo > 0)) throw std::invalid_argument("\"tempo\" must be above 0");
  const double beat = 60.0 / tempo, beatsPerBar = source.value("beatsPerBar", 4.0);
  const auto chords = ReadChords(source, beatsPerBar);
  const double totalBeats = chords.back().Beat + chords.back().Beats;
  // The whole loop is rounded to frames once, so rounding does not build up per chord: 16 beats at
  // tempo 96 and rate 32000 are 320000 frames.
  const auto frames = static_cast<size_t>(std::llround(totalBeats * beat * rate));

  std::map<std::string, VoiceSpec> voices;
  // All voices are read before any part is rendered, so a later part can name any of them and a
  // bad description fails early.
  for (const auto& [name, spec] : source.at("voices").items()) voices.emplace(name, VoiceSpec::Read(spec));

  Signal signal(rate, frames);
  uint32_t partIndex = 0;
  for (const auto& part : source.at("parts")) {
    ++partIndex;
    const std::string voiceName = part.at("voice").get<std::string>();
    const auto voice = voices.find(voiceName);
    if (voice == voices.end()) throw std::invalid_argument("no voice named " + voiceName);
    const std::string play = part.at("play").get<std::string>();
    const int octave = part.value("octave", 4);
    const double step = part.value("step", 1.0);
    const float gain = part.value("gain", 1.0F), pan = part.value("pan", 0.0F);
    const double humanize = part.value("humanize", 0.0);
    // One generator per part serves both the scatter choices and the humanizing below. An extra
    // draw anywhere shifts all later ones and changes how the part sounds.
    Noise spread(Mix(partIndex, part.value("seed", 11U)));
    std::vector<Event> events;
    // A part's own "length" replaces the fallback for all its notes; both are in beats, and the
    // result is in seconds.
    const auto lengthOf = [&](double fallbackBeats) { return part.value("length", fallbackBeats) * beat; };

    if (play == "chords") {
      for (const TimedChord& chord : chords)
        for (int note : Voicing(chord.Value, octave))
          events.push_back({chord.Beat * beat, static_cast<double>(note), lengthOf(chord.Beats), 1});
    } else if (play == "arp" || play == "bass" || play == "rhythm") {
      const std::vector<std::string> pattern =
          play == "arp" ? Tokens(part.at("pattern").get<std::string>()) : std::vector<std::string>{};
      const std::string rhythm = play == "arp" ? std::string() : part.at("rhythm").get<std::string>();
      const size_t count = play == "arp" ? pattern.size() : rhythm.size();
      if (count == 0) throw std::invalid_argument("a part's pattern is empty");
      // The tolerance keeps a last step whose quotient came out as, say, 11.9999999 instead of 12.
      const int steps = static_cast<int>(std::floor(totalBeats / step + 1e-6));
      for (int i = 0; i < steps; ++i) {
        const double at = i * step;
        const Chord& chord = ChordAt(chords, at).Value;
        // The pattern repeats over the whole loop and does not restart at a chord change. If its
        // length does not divide the number of steps, it is cut off at the loop's end.
        const size_t slot = static_cast<size_t>(i) % count;
        float velocity = 1;
        double midi = 0;
        if (play == "arp") {
          // A rest still takes its step, because the time comes from `i` and not from a running
          // sum.
          if (pattern[slot] == ".") continue;
          const auto fields = Fields(pattern[slot]);
          midi = ArpNote(chord, octave, std::stoi(fields[0]));
          if (fields.size() > 1) velocity = static_cast<float>(Real(fields[1]));
        } else {
          const char mark = rhythm[slot];
          // Here a space is a rest that takes up a step, unlike in an arp pattern, where spaces
          // only separate. Any mark other than a rest or "o" plays at full velocity.
          if (mark == '.' || mark == ' ') continue;
          velocity = mark == 'o' ? 0.6F : 1.0F;
          if (play == "bass") {
            midi = 12 * (octave + 1) + chord.Bass;
          } else {
            midi = part.contains("note") ? NoteNumber(part["note"].get<std::string>()) : 69;
          }
        }
        events.push_back({at * beat, midi, lengthOf(step), velocity});
      }
    } else if (play == "melody") {
      double at = part.value("start", 0.0);
      for (const std::string& token : Tokens(part.at("notes").get<std::string>())) {
        const auto fields = Fields(token);
        const double beats = fields.size() > 1 ? Real(fields[1]) : 1;
        if (fields[0] != "r") {
          const float velocity = fields.size() > 2 ? static_cast<float>(Real(fields[2])) : 1.0F;
          // Without an explicit length a note sounds for 95% of its beats, which leaves a short
          // gap before the next one.
          events.push_back({at * beat, static_cast<double>(NoteNumber(fields[0])),
                            part.value("length", beats) * beat * (part.contains("length") ? 1 : 0.95), velocity});
        }
        // Rests advance the time as well, so a melody's place depends on each token before it.
        at += beats;
      }
    } else if (play == "scatter") {
      std::vector<int> notes;
      for (const auto& note : part.at("notes")) notes.push_back(NoteNumber(note.get<std::string>()));
      if (notes.empty()) throw std::invalid_argument("a scatter part needs \"notes\"");
      const int count = part.value("count", 4);
      // The lean stays between 0.15 and 0.85 of a slot, so neighbours start at least 0.3 slots
      // apart. Each note draws its time, pitch and velocity in that order.
      for (int i = 0; i < count; ++i) {
        // Spread evenly with a random lean, so no two land together.
        const double at = (i + 0.15 + 0.7 * spread.Unit()) / count * totalBeats * beat;
        const int note = notes[static_cast<size_t>(spread.Unit() * static_cast<float>(notes.size())) % notes.size()];
        events.push_back({at, static_cast<double>(note), lengthOf(1), 0.6F + 0.4F * spread.Unit()});
      }
    } else {
      throw std::invalid_argument("unknown play \"" + play + "\"");
    }

    uint32_t eventIndex = 0;
    for (const Event& event : events) {
      // Moves the event either way by up to `humanize` seconds. This draw happens even when
      // `humanize` is 0; the one for velocity, which softens by up to a tenth, does not.
      const double shift = humanize * spread.Next();
      const float velocity = event.Velocity * (humanize > 0 ? 1 - 0.1F * spread.Unit() : 1.0F);
      // Each event gets its own seed, so repeated notes need not share the same random detail.
      auto mono = RenderVoice(voice->second, NoteFrequency(event.Midi), event.Length, std::clamp(velocity, 0.05F, 1.0F),
                              rate, Mix(partIndex, ++eventIndex));
      // A shift can make the start negative: -0.01 s at rate 32000 is frame -320, which wraps to
      // the end of the loop.
      signal.Add(mono, std::llround((event.Seconds + shift) * rate), gain, pan, true);
    }
  }
  if (source.contains("reverb")) AddRoom(signal, source["reverb"], true);
  return signal;
}

}  // namespace Tessary::Sound
