#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// A panel that hides itself on the first frame more than two seconds of game time after it was shown.
class CreateReadyPanel : public Engine::ComponentOf<CreateReadyPanel> {
 public:
  static constexpr float ShowSeconds = 2.0F;

  static void Describe(Engine::Fields<CreateReadyPanel>& fields);

  bool IsActive() const;
  /// Showing restarts the timer.
  void SetIsActive(bool active);

 protected:
  void Update() override;

 private:
  float timer = 0;
};

}  // namespace Tessary
