#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// Keeps the last few spots where fingers pressed the rock.
class PlonketWrinkles : public Engine::ComponentOf<PlonketWrinkles> {
 public:
  static void Describe(Engine::Fields<PlonketWrinkles>& fields);
};

}  // namespace Tessary
