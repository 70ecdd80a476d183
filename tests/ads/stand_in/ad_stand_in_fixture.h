#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "platform/clock.h"
#include "support/scratch_folder.h"

namespace Engine {
class Object;
}

namespace Tessary::Testing {

/// Hears the application's pause and resume, as the game's own components do.
class PauseListener : public Engine::ComponentOf<PauseListener> {
 public:
  /// "pause" and "resume", in order.
  static inline std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

/// A fresh scene over the shipped content at 540 x 960, the services over a scratch folder, the main-thread
/// dispatcher, a fresh ad stand-in, fingers on the screen and a clock that each frame moves.
class AdStandInTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// One frame in the loop's order: the services' answers, input and the event system, the scene.
  static void Frame(double seconds = 1.0 / 60);
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  /// Frames of 1/60 s until `seconds` have passed.
  static void Advance(double seconds);

  /// Writes services.json and reads it again.
  void Configure(const nlohmann::json& services);
  /// The journal's "ads" lines so far, parsed; only those of `call` when given.
  std::vector<nlohmann::ordered_json> AdsJournal(const std::string& call = {}) const;
  bool Logged(const std::string& text) const;

  /// Presses and lifts a finger at the centre of `object`'s rectangle.
  static void Tap(Engine::Object& object);
  /// The topmost object that takes touches at the centre of `object`'s rectangle.
  static Engine::Object* ObjectUnderCentreOf(Engine::Object& object);
  /// A game button on a canvas of its own, as the game's screens are, with the number of its clicks.
  Engine::Object& MakeGameButton();
  int gameClicks = 0;

  static inline Platform::ManualClock clock;
  ScratchFolder folder;
  std::vector<std::string> log;
};

}  // namespace Tessary::Testing
