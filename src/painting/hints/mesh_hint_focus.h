#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The hint points of a rock: one per area, with its texture coordinate and size.
class MeshHintFocus : public Engine::ComponentOf<MeshHintFocus> {
 public:
  static void Describe(Engine::Fields<MeshHintFocus>& fields);
};

}  // namespace Tessary
