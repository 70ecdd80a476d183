#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace Tessary {

/// The wrinkles' settings asset.
struct PlonketWrinklesSettings {
  static void Describe(Engine::RecordFields<PlonketWrinklesSettings>&) {}
};

/// Keeps the last few spots where fingers pressed the rock.
class PlonketWrinkles : public Engine::ComponentOf<PlonketWrinkles> {
 public:
  static void Describe(Engine::Fields<PlonketWrinkles>& fields);

  std::shared_ptr<PlonketWrinklesSettings> settings;
};

}  // namespace Tessary
