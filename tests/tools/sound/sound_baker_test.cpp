/*
 * Checks the sound tools from single measurements up to the baked clips. Synthetic tones with
 * known levels test the loudness meter, the seam measure and the limiter; then note names, chords
 * and whole JSON sources go through the score reader and BakeSound. The last tests read the baked
 * wave files back, hold them to the same measures, and check that the clip paths named by the
 * content exist.
 */
#include "tools/sound/sound_baker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

#include "support/source_tree.h"
#include "tools/sound/loudness.h"
#include "tools/sound/music_score.h"

namespace Tessary::Sound {
namespace {

using Tessary::Testing::SourceTree;

// Writes the same samples to both channels. The frame count drops any fraction, and the wave
// starts at zero, so whether its end meets its start depends on the length holding whole periods.
Signal Sine(double hz, double amplitude, double seconds, int rate = 48000) {
  Signal signal(rate, static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < signal.Frames(); ++i) {
    const auto value =
        static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    signal.Left[i] = signal.Right[i] = value;
  }
  return signal;
}

TEST(LoudnessTest, AKnownToneReadsItsLevelAndSilenceIsGatedAway) {
  // A 1 kHz tone in both channels reads its level as a sine's peak in dBFS, the weighting being flat there.
  EXPECT_NEAR(MeasureSignal(Sine(1000, 0.1, 3), false).Loudness, -20, 0.2);
  // 0.05 s fills an eighth of a 0.4 s block, and 10 * log10(0.125) is about -9, so the expected
  // reading is about -29.
  EXPECT_NEAR(MeasureSignal(Sine(1000, 0.1, 0.05), false).Loudness, -20 + 10 * std::log10(0.05 / 0.4), 0.4)
      << "a clip shorter than a block counts as padded with silence";
  Signal half = Sine(1000, 0.1, 4);
  // Frame 96000 is 2 s in, so half of the clip is silent. Averaging that half in would lower the
  // reading by about 3 dB, well outside the tolerance of 0.5.
  std::fill(half.Left.begin() + 96000, half.Left.end(), 0.0F);
  std::fill(half.Right.begin() + 96000, half.Right.end(), 0.0F);
  EXPECT_NEAR(MeasureSignal(half, false).Loudness, -20, 0.5) << "silence is gated out, not averaged in";
  EXPECT_LE(MeasureSignal(Signal(48000, 48000), false).Loudness, -70);
}

TEST(LoudnessTest, TheSeamOfALoopIsMeasuredAgainstItsOrdinarySteps) {
  const Signal whole = Sine(100, 0.5, 1);  // a whole number of periods: the end flows into the start
  const Measure smooth = MeasureSignal(whole, true);
  // The small factor leaves room for rounding, as the step across the seam is about as large as
  // the steepest step inside the wave.
  EXPECT_LE(smooth.SeamJump, smooth.LargestStep * 1.001F);
  // At 100 Hz a period takes 480 frames, and the extra 0.0025 s adds 120 of them. The last sample
  // is near the peak of 0.5 and the first is 0.
  const Signal cut = Sine(100, 0.5, 1.0025);  // a quarter period over: the loop jumps from the top to zero
  EXPECT_GT(MeasureSignal(cut, true).SeamJump, 0.4F);
}

TEST(LimiterTest, PeaksStayUnderTheCeilingAndALoopStaysSeamless) {
  Signal loop = Sine(200, 0.3, 1);
  for (size_t i = 0; i < 200; ++i) {
    // A loud burst across the seam.
    loop.Left[i] *= 3;
    // The left channel is loud just after the seam and the right just before it. Both bursts reach
    // about 0.9, so the limiter has to turn the level down on either side of the join without
    // leaving a step there.
    loop.Right[loop.Frames() - 1 - i] *= 3;
  }
  Limit(loop, 0.5F, 0.005, true);
  const Measure after = MeasureSignal(loop, true);
  EXPECT_LE(after.Peak, 0.5F);
  EXPECT_LE(after.SeamJump, after.LargestStep);
  EXPECT_NEAR(loop.Left[24000], 0.3F * std::sin(2 * std::numbers::pi * 200 * 0.5), 1e-4F) << "quiet parts untouched";
}

TEST(MusicScoreTest, NotesAndChordsReadAsWritten) {
  // A number is 12 * (octave + 1) plus the step within the octave: F#3 is 48 + 6 = 54. Cb4 falls
  // below its own octave's C to 59, and in E-1 the minus belongs to the octave, giving 0 + 4.
  for (const auto& [name, number] : std::vector<std::pair<const char*, int>>{
           {"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"Cb4", 59}, {"E-1", 4}})
    EXPECT_EQ(NoteNumber(name), number) << name;
  EXPECT_THROW(NoteNumber("H2"), std::invalid_argument);
  EXPECT_THROW(NoteNumber("C"), std::invalid_argument);

  const Chord slash = Chord::Parse("D/F#");
  EXPECT_EQ(slash.Root, 2);
  EXPECT_EQ(slash.Bass, 6);
  // Tones count semitones from the root and not from C, so D major reads 0, 4, 7 while the root 2
  // and the bass 6 are held apart.
  EXPECT_EQ(slash.Tones, (std::vector<int>{0, 4, 7}));
  EXPECT_EQ(Chord::Parse("Ebmaj7").Tones, (std::vector<int>{0, 4, 7, 11}));
  EXPECT_THROW(Chord::Parse("Cdim13"), std::invalid_argument);
}

TEST(MusicScoreTest, WhatRingsPastTheEndOfALoopSoundsAgainAtItsStart) {
  // At 120 beats a minute the rest and the note fill 4 beats, or 2 s. The note starts at 1.75 s
  // and its decay runs past the end.
  const nlohmann::json source = {{"tempo", 120},
                                 {"chords", "C"},
                                 {"voices", {{"bell", {{"type", "sine"}, {"attack", 0.01}, {"decay", 0.5}}}}},
                                 {"parts", {{{"voice", "bell"}, {"play", "melody"}, {"notes", "r:3.5 A4:0.5"}}}}};
  const BakedSound baked = BakeSound(source);
  EXPECT_NEAR(baked.Audio.Seconds(), 2, 1e-3);
  // The melody opens with a rest, so sound this early can only be the tail wrapped round from the
  // end.
  EXPECT_GT(std::abs(baked.Audio.Left[4800]), 0.01F) << "the last note's tail is heard at the start";
  EXPECT_LE(baked.Figures.SeamJump, baked.Figures.CommonStep);
  EXPECT_NEAR(baked.Figures.Loudness, -16, 0.5);
}

TEST(SoundSourceTest, AFaultySourceIsRefusedByName) {
  EXPECT_THROW(BakeSound({{"layers", nlohmann::json::array()}}), std::invalid_argument);
  EXPECT_THROW(BakeSound({{"layers", {{{"type", "kazoo"}}}}}), std::invalid_argument);
  // A tempo of 0 gives a beat no finite length, so it is refused before anything can be laid out
  // in time.
  EXPECT_THROW(
      BakeSound(
          {{"tempo", 0}, {"chords", "C"}, {"voices", nlohmann::json::object()}, {"parts", nlohmann::json::array()}}),
      std::invalid_argument);
  EXPECT_THROW(BakeSound({{"layers", {{{"type", "sine"}, {"gain", 0}}}}}), std::invalid_argument)
      << "a source that makes no sound";
}

/// Every clip the build made, read back from its file.
struct Shipped {
  std::string Name;
  // True for clips from the music folder; it decides which loudness and peak limits apply and that
  // the clip is measured as a loop.
  bool Music;
  Signal Audio;
};

// Walks the sources and not the baked folder, so a source that produced no wave file shows up as a
// failure.
std::vector<Shipped> ShippedClips() {
  std::vector<Shipped> clips;
  for (const char* kind : {"sounds", "music"})
    for (const auto& entry : std::filesystem::directory_iterator(SourceTree() / "content" / kind)) {
      const std::filesystem::path wave =
          std::filesystem::path(TESSARY_BAKED_CONTENT) / kind / (entry.path().stem().string() + ".wav");
      // EXPECT is used because ASSERT cannot return from a function that has a result. The check
      // is repeated below so that a missing file is not read.
      EXPECT_TRUE(std::filesystem::exists(wave)) << wave;
      if (std::filesystem::exists(wave))
        clips.push_back({entry.path().stem().string(), std::string(kind) == "music", ReadWave(wave)});
    }
  return clips;
}

TEST(ShippedSoundTest, MusicIsLevelledEffectsSitBelowItNothingClipsAndLoopsJoinWithoutAStep) {
  const auto clips = ShippedClips();
  // Stops the test from passing with few or no clips to loop over.
  ASSERT_GE(clips.size(), 27U);
  for (const Shipped& clip : clips) {
    SCOPED_TRACE(clip.Name);
    // The effect rock_move is looped like the music, so its seam is measured too, but it keeps the
    // limits for effects.
    const bool loop = clip.Music || clip.Name == "rock_move";
    const Measure figures = MeasureSignal(clip.Audio, loop);
    if (clip.Music) {
      EXPECT_NEAR(figures.Loudness, -16, 1);
      EXPECT_LE(Decibels(figures.Peak), -1);
      EXPECT_GE(clip.Audio.Seconds(), 15) << "long enough not to tire";
    } else {
      EXPECT_LE(figures.Loudness, -18) << "effects sit below the music";
      EXPECT_LE(Decibels(figures.Peak), -5.9) << "room left for the music under them";
    }
    if (loop) EXPECT_LE(figures.SeamJump, figures.CommonStep) << "the seam is an ordinary step";
  }
}

/// The clip paths named by a list of {"name", "clip"} entries.
std::set<std::string> ClipsOf(const nlohmann::json& entries) {
  std::set<std::string> paths;
  for (const auto& entry : entries) paths.insert(entry.at("clip").get<std::string>());
  return paths;
}

// A file that cannot be opened reads as empty input, and the parser throws on that, so a wrong
// path fails the test.
nlohmann::json Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file);
}

TEST(ShippedSoundTest, EveryClipTheGameNamesIsMade) {
  const auto content = SourceTree() / "content";
  // Takes the clips from the first component of the template, so that component has to stay first.
  std::set<std::string> named = ClipsOf(Read(content / "templates/audio/audio.json")["components"][0]["clips"]);
  named.merge(ClipsOf(Read(content / "rocks/rock_sounds.json")["clips"]));
  const nlohmann::json catalogue = Read(content / "data/rock_collections.json");
  named.insert(catalogue["MenuMusicTrack"].get<std::string>());
  // Each entry is itself a path below the content folder, and the track is named inside the file
  // it points to.
  for (const auto& collection : catalogue["_themedCollections"])
    named.insert(Read(content / collection.get<std::string>())["MusicTrack"].get<std::string>());
  // The set counts a path once however often it is named. Naming a further clip or track changes
  // the total, and this sum has to change with it.
  EXPECT_EQ(named.size(), 13U + 6U + 8U);
  for (const std::string& path : named)
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TESSARY_BAKED_CONTENT) / path)) << path;
}

}  // namespace
}  // namespace Tessary::Sound
