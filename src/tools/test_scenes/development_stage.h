#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tessary {

/// The root of a development scene that tries an aid on the running game: keeps its object, with the aids below
/// it, across scene loads and loads the game's scene on its first frame.
class DevelopmentStage : public Engine::ComponentOf<DevelopmentStage> {
 public:
  static void Describe(Engine::Fields<DevelopmentStage>& fields);

  /// The scene the aids work on.
  std::string Scene = "Main";

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Tessary
