#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "chaos/saved_files.h"
#include "support/drive_session.h"

namespace Chaos {

/// A random player of the whole game, through `tessary-drive`: taps on whatever is shown and anywhere, drags,
/// pinches, holds, pauses and resumes, clock jumps, gift links whole and broken and links of other kinds, push
/// messages, restarts with random remote values and failing outside services. After every step it checks that the
/// game still answers and has caught no error; after every restart, that every saved file loads and nothing saved
/// was lost; and, from a share of the steps, that a short run of sensible actions leads back to the collection menu.
///
/// Everything it does follows from its seed: a failing seed plays the same game again.
class ChaosPlayer {
 public:
  explicit ChaosPlayer(std::uint64_t seed);

  /// Plays until the game has run `frames` frames in all its runs together; the first fault found ends the play.
  /// Answers that fault, or empty.
  std::string Play(long long frames);
  long long FramesRun() const { return framesRun_; }
  int Steps() const { return steps_; }
  int Restarts() const { return restarts_; }
  /// Each kind of step with how often it was taken.
  const std::map<std::string, int>& StepCounts() const { return stepCounts_; }

 private:
  /// A fault: the play cannot go on.
  struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  void Launch();
  /// Quits as a closed window does; a program that dies or fails on the way is a fault.
  void Quit();
  void Restart();
  void RandomiseOutsideWorld();
  void WriteServices();

  /// Sends a command; the answer, which may be a refusal. A program that no longer answers is a fault.
  nlohmann::json Do(const std::string& command);
  nlohmann::json State();
  nlohmann::json Find(const std::string& path) { return Do("find " + path)["nodes"]; }
  bool Shown(const std::string& path) { return !Find(path).empty(); }
  /// The menu's rocks, as `rocks` lists them.
  nlohmann::json Rocks() { return Do("rocks")["rocks"]; }
  void Frames(int count);
  /// After every step: the game answers, has caught no error and logged none.
  void CheckHealth(const std::string& step);
  void ReadNewLog();

  void Step();
  void TapControl();
  void TapRock();
  void PaintAreas(bool toTheEnd);
  void TapAnywhere();
  void Drag();
  void Pinch();
  void Hold();
  void PauseAndResume();
  void SkipClock();
  void SendLink();
  void SendPush();
  void ChangeServices();

  /// Leads the game back to the collection menu by closing, going home, cancelling or finishing; a fault when that
  /// takes more than a bounded number of actions.
  void ReturnToMenu(const std::string& after);
  bool AtMenu();
  /// Taps one of the shown ways out, another one at each attempt; false when none is shown.
  bool TapAWayOut(int attempt);
  void ReleaseFingers();

  /// A painting file's gift link, or a link that looks like one but is broken in a random way.
  std::string GiftLink(bool broken);
  std::string Folder(const char* kind) const;

  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  float Coordinate(int limit) { return std::uniform_real_distribution<float>(0, static_cast<float>(limit))(random_); }

  std::mt19937_64 random_;
  TestSupport::DriveSession session_;
  long long framesRun_ = 0;
  long long lastFrame_ = 0;
  int steps_ = 0, restarts_ = 0;
  std::map<std::string, int> stepCounts_;
  std::set<int> fingersDown_;
  std::string lastStep_;
  std::size_t logRead_ = 0;
  /// A gift whose painting cannot be read may end its own loading with one logged error.
  bool giftBeingOpened_ = false;
  /// What the last run left: its files and which rocks the menu showed as painted.
  SavedFiles saved_;
  nlohmann::json paintedRocks_;
  /// The sealed painting files seen so far, as gift payloads.
  std::vector<std::string> giftable_;
};

}  // namespace Chaos
