#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/drive_session.h"

namespace Flows {

/// Plays the whole game through `tessary-drive`, a command at a time, by the taps a player makes. The home folder
/// lives for the whole test, so that `Restart` goes on from what the last run saved.
class FlowTest : public ::testing::Test {
 protected:
  /// A play begins as a player past the first run's lessons (`SeedOnboardingDone`), unless `firstRun`: then from an
  /// empty home folder, as a new player's.
  explicit FlowTest(bool firstRun = false) : firstRun(firstRun) {}
  ~FlowTest() override;
  /// The game is played only once its main scene is part of the content.
  void SetUp() override;

  /// What the game has stored for a player who was led to a rock, painted the pointed area and left the painting:
  /// onboarding is done from then on. Written for the next start.
  void SeedOnboardingDone() const;

  /// Starts the game with the program's `arguments` and waits for the collection menu; on a first run, also agrees
  /// at the privacy gate unless `passGate` is false.
  void Launch(bool passGate = true, const std::vector<std::string>& arguments = {});
  /// The first run's privacy gate, once the region is known: agrees to the privacy panel, or to the consent panel
  /// in the EU. Nothing on a later run.
  void PassGate();
  /// Quits as a closed window does and starts again.
  void Restart();
  /// Quits; the exit status must be 0.
  void Quit();

  /// Sends a command that must succeed; its answer.
  nlohmann::json Do(const std::string& command);
  /// Sends the commands at once, each of which must succeed; their answers.
  std::vector<nlohmann::json> Do(const std::vector<std::string>& commands);
  nlohmann::json State() { return Do("state"); }
  /// Runs frames until `done` holds for the state, at most `seconds` of game time; else ends the test, failed.
  template <class Condition>
  nlohmann::json RunUntil(Condition done, double seconds, const std::string& what);
  /// The shown nodes a path matches.
  nlohmann::json Find(const std::string& path) { return Do("find " + path)["nodes"]; }
  bool Shown(const std::string& path) { return !Find(path).empty(); }
  /// The menu's rocks, as `rocks` lists them.
  nlohmann::json Rocks() { return Do("rocks")["rocks"]; }
  /// The menu's first locked rock, with the other rocks of its collection in menu order; empty when none is locked.
  struct LockedRock {
    std::string Id, Collection;
    std::vector<std::string> Others;
  };
  LockedRock FirstLockedRock();
  /// The rock's entry in `rocks`.
  nlohmann::json Rock(const std::string& id);
  /// The first unlocked, unpainted rock of the menu, or of `collection` when given.
  std::string FreshRock(const std::string& collection = "");

  /// Taps the rock in the menu (again while the menu lets taps pass), answers the mode question with the game's mode
  /// when it is asked, waits for its painting session to begin and lets the screen settle. Answers the state of the
  /// session's first frame.
  nlohmann::json OpenRock(const std::string& id);
  /// Paint by numbers: picks the lowest number with areas left and taps every unpainted area of it on the rock, until
  /// every area is painted. Each tap waits for its fill, or when `quick` the short taps of a number follow each
  /// other a frame apart, as the painter queues the fills. Answers the number of areas tapped.
  int PaintByNumbersToTheEnd(bool quick = false);
  /// Taps the hint point of `area` and lets its fill run.
  void TapArea(const nlohmann::json& area);
  /// "X Y" of the hint point of `area` on the screen; throws when it has none there.
  static std::string HintPoint(const nlohmann::json& area);
  /// The areas of the rock on screen.
  nlohmann::json Areas() { return Do("areas")["areas"]; }
  int PaintedAreaCount();

  /// Waits until the path is shown, then taps it.
  void TapWhenShown(const std::string& path, double seconds = 10);
  /// From a finished painting: the next button, the play menu, its continue button, the collection menu, and the
  /// menu's reveal of the new icon.
  void FinishAndReturnToMenu();

  /// The journal's lines of `service`, in call order; those of `call` and `name` only when given.
  std::vector<nlohmann::json> Journal(const std::string& service, const std::string& call = "",
                                      const std::string& name = "") const;
  /// The parameters of every analytics event named `name`, in order.
  std::vector<nlohmann::json> Events(const std::string& name) const;

  /// Painting files in the data folder.
  std::vector<std::filesystem::path> PaintingFiles() const;

  /// Writes the remote configuration that the next start reads.
  void SetRemoteConfig(const nlohmann::json& values) const;
  /// Writes the settings of the outside services' stand-ins that the next start reads. Until a test writes its
  /// own, the ad network has no ads to fill, so that a play meets no ad it did not ask for.
  void SetServices(const nlohmann::json& services) const;

  /// The frames a fill takes at most, at 60 a second.
  static constexpr int FillFrames = 45;
  TestSupport::DriveSession session;
  const bool firstRun;
};

/// A play from an empty home folder: a new player's first run.
class FirstRunFlowTest : public FlowTest {
 protected:
  FirstRunFlowTest() : FlowTest(/*firstRun=*/true) {}
};

template <class Condition>
nlohmann::json FlowTest::RunUntil(Condition done, double seconds, const std::string& what) {
  for (int step = 0; step <= static_cast<int>(seconds * 6); ++step) {
    nlohmann::json state = State();
    if (done(state)) return state;
    Do("frames 10");
  }
  // The play cannot go on from here: the test ends with the reason.
  throw std::runtime_error("not reached within " + std::to_string(seconds) + " s: " + what +
                           "\nlast state: " + State().dump());
}

}  // namespace Flows
