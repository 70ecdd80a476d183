#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

/// The root of a development scene that tries an aid on the running game: keeps its object, with the aids below
/// it, across scene loads and loads the game's scene on its first frame.
class DevelopmentStage : public Engine::ComponentOf<DevelopmentStage> {
 public:
  static void Describe(Engine::Fields<DevelopmentStage>& fields);

  /// The scene the aids work on.
  std::string Scene = "Main";
  /// Aids that act on the rock as they are switched on: shown only while a rock is on screen, so that they are
  /// switched on with each rock and off when it goes.
  std::vector<Engine::Handle<Engine::Object>> WhileARockIsShown;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Handle<Engine::Object> shownRock_;
};

}  // namespace Tessary
