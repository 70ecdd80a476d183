#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {

/// Fields of the kinds an animation writes: a colour, plain numbers, a switch, and a text it cannot animate.
class Swatch : public ComponentOf<Swatch> {
 public:
  Color Tint{0.2F, 0.4F, 0.6F, 1};
  float Alpha = 1;
  int Frame = 0;
  bool Lit = false;
  std::string Label = "swatch";

  static void Describe(Fields<Swatch>& fields) {
    fields.Field("color", &Swatch::Tint)
        .Field("alpha", &Swatch::Alpha)
        .Field("frame", &Swatch::Frame)
        .Field("lit", &Swatch::Lit)
        .Field("label", &Swatch::Label);
  }
};

/// Operations that clip events call; every call lands in `log`.
class Journal : public ComponentOf<Journal> {
 public:
  static inline std::vector<std::string> log;
  void Note(const std::string& text) { log.push_back(text); }
  void Ping() { log.push_back("ping"); }

  static void Describe(Fields<Journal>& fields) {
    fields.Operation("Note", &Journal::Note).Operation("Ping", &Journal::Ping);
  }
};

/// "Hero" with an animator and a child "Mesh"; the controller is read from JSON text.
class AnimatorTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationAssets::Clear();
    Journal::log.clear();
    hero = &Object::Create("Hero");
    mesh = &Object::Create("Mesh", &hero->GetTransform());
  }
  void TearDown() override {
    SceneTest::TearDown();
    AnimationAssets::Clear();
  }

  Animator& Animate(const Json& controller) {
    AnimationAssets::Add("test.controller", AnimatorController::FromJson(controller));
    auto& animator = hero->AddComponent<Animator>();
    animator.SetController("test.controller");
    return animator;
  }
  Animator& Animate(const char* controller) { return Animate(Json::parse(controller)); }

  /// A frame with the animators' pass where the loop runs it.
  static void Frame(double seconds = 1.0 / 60) {
    Time::BeginFrame(seconds);
    SceneManager::Update();
    Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
    SceneManager::LateUpdate();
    SceneManager::FlushDestroyed();
  }

  float MeshX() const { return mesh->GetTransform().LocalPosition().x; }

  Object* hero = nullptr;
  Object* mesh = nullptr;
};

}  // namespace Engine::Testing
