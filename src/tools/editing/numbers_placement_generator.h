#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
struct Finger;
}

namespace Tessary {

struct IndexedColor;

namespace NumbersPlacementExtensions {
/// The index of the first number whose `ColorId` is `colorId`, else -1.
int FindIndexOf(const std::vector<IndexedColor>& colors, std::string_view colorId);
}  // namespace NumbersPlacementExtensions

/// While enabled, a tap on the rock drops a numbered marker on the tapped area when it belongs to the number chosen
/// in the colour panel; the rock's own touch handling is off meanwhile.
class NumbersPlacementGenerator : public Engine::ComponentOf<NumbersPlacementGenerator> {
 public:
  void HandleTap(const Engine::Finger& finger);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void SetRockInteractions(bool on);
};

}  // namespace Tessary
