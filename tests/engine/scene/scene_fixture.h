#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/scene_step.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace Engine::Testing {

/// A fresh scene per test, and a frame that runs the passes in the loop's order.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    Time::Reset();
    SceneManager::CreateScene("Test");
  }
  void TearDown() override { SceneManager::Reset(); }

  static void Frame(double seconds = 1.0 / 60) { StepScene(seconds); }
};

/// Writes every hook it receives into a shared log, as "<object>.<hook>".
class Recorder : public ComponentOf<Recorder> {
 public:
  static inline std::vector<std::string> log;
  std::function<void(Recorder&)> onAwake, onEnable, onDisable;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Note("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override {
    Note("OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { log.push_back(Name() + "." + hook); }
};

}  // namespace Engine::Testing
