#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// Marks a direct child of the main canvas that keeps its authored active state when the interface starts.
class IgnoreActivation : public Engine::ComponentOf<IgnoreActivation> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tessary
