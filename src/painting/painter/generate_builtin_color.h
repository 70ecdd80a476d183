#pragma once

#include <memory>

namespace Tessary {

class CreateElementPlonketColor;

/// The built-in placeholder colours of empty and unpainted areas, the defaults of the settings' colour slots. Each
/// call makes a new element: grey for empty, black for the unpainted kinds, all in smoothness mode Transparency.
/// A settings asset may put other colours in the slots, so code that tests for a placeholder compares with the
/// slot's current element, never with these names.
struct GenerateBuiltinColor {
  /// "EMPTY": grey (0.5, 0.5, 0.5), smoothness 0.
  static std::shared_ptr<CreateElementPlonketColor> Empty();
  /// "UNPAINTED" and its variants: black, smoothness 0.15.
  static std::shared_ptr<CreateElementPlonketColor> Unpainted();
  static std::shared_ptr<CreateElementPlonketColor> UnpaintedSpecial();
  static std::shared_ptr<CreateElementPlonketColor> UnpaintedDark();
  static std::shared_ptr<CreateElementPlonketColor> UnpaintedSelected();
  static std::shared_ptr<CreateElementPlonketColor> UnpaintedDarkSelected();
  static std::shared_ptr<CreateElementPlonketColor> UnpaintedSpecialSelected();
};

}  // namespace Tessary
