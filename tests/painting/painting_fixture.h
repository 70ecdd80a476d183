#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/paintings/plonket_data.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace Tessary {
class GameSettings;
class PatternAtlas;
class PlonketCreateData;
}  // namespace Tessary

namespace Tessary::Testing {

/// What every painting test stands on: a fresh scene, stored settings and a data folder of its own, new game
/// settings, free paint, a seeded random source, remote ints the test sets, and the log lines. Assets read from the
/// content folder unless a test's members set them up first.
///
/// The catalogue (`MakeCatalogue`) has a group "basic" of colours basic1..basic4, a group "dotted" of colours
/// dotted1..dotted2 with the pattern "dots", and a guide group "guide" with the colour guide1.
class PaintingTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// With `atlas` the pattern atlas is that one (a loaded atlas has its texture); else one of names only.
  PlonketCreateData& MakeCatalogue(std::shared_ptr<PatternAtlas> atlas = nullptr);
  /// A painting of `rock` with the areas painted in the named colours; free paint unless `pbn`.
  std::shared_ptr<PlonketData> NewPainting(const std::string& rock, std::vector<std::pair<int, std::string>> areas,
                                           bool pbn = false);
  /// Runs one frame of `seconds` in the loop's order, touch input first.
  static void Frame(double seconds = 1.0 / 60);
  /// Frames of 1/60 s until `seconds` have passed.
  static void Run(double seconds);
  bool Logged(std::string_view part) const;

  GameSettings& Settings() { return *settings_; }

  /// Remote ints by key; a missing key answers the call site's default.
  std::map<std::string, int, std::less<>> remoteInts;
  std::vector<std::string> logLines;
  ScratchFolder folder;
  Platform::FileSystem files;
  Platform::ManualClock clock{Platform::WallTime{638'396'640'000'000'000}};
  Platform::SeededRandom random{7};

 private:
  std::unique_ptr<Platform::SettingsStore> store_;
  bool ownsAssets_ = false;
  std::shared_ptr<GameSettings> settings_;
};

}  // namespace Tessary::Testing
