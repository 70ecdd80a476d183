#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// Turns the rock's mesh a little under a one-finger drag, within limits round a base pose.
class PlonketRotator : public Engine::ComponentOf<PlonketRotator> {
 public:
  static void Describe(Engine::Fields<PlonketRotator>& fields);
};

}  // namespace Tessary
