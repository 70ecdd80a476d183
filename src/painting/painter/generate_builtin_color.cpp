/*
 * Makes the placeholder elements by asking PaintingColor for a built-in colour and handing on its
 * Source. The unpainted kinds share one helper and differ in name alone, while the empty kind
 * passes its own grey.
 */
#include "painting/painter/generate_builtin_color.h"

#include "data/settings/painting_color.h"

namespace Tessary {
namespace {

constexpr Engine::Color Grey{0.5F, 0.5F, 0.5F, 1};
// Applies to the black kinds; Empty passes 0 instead.
constexpr float UnpaintedSmoothness = 0.15F;

// Changing the colour or smoothness here changes every unpainted kind together, the selected and
// dark ones included.
std::shared_ptr<CreateElementPlonketColor> Black(const char* name) {
  return PaintingColor::BuiltIn(name, Engine::Color::Black(), UnpaintedSmoothness).Source;
}

}  // namespace

std::shared_ptr<CreateElementPlonketColor> GenerateBuiltinColor::Empty() {
  return PaintingColor::BuiltIn("EMPTY", Grey, 0).Source;
}
std::shared_ptr<CreateElementPlonketColor> GenerateBuiltinColor::Unpainted() { return Black("UNPAINTED"); }
std::shared_ptr<CreateElementPlonketColor> GenerateBuiltinColor::UnpaintedSpecial() {
  return Black("UNPAINTED_SPECIAL");
}
std::shared_ptr<CreateElementPlonketColor> GenerateBuiltinColor::UnpaintedDark() { return Black("UNPAINTED_DARK"); }
std::shared_ptr<CreateElementPlonketColor> GenerateBuiltinColor::UnpaintedSelected() {
  return Black("UNPAINTED_SELECTED");
}
std::shared_ptr<CreateElementPlonketColor> GenerateBuiltinColor::UnpaintedDarkSelected() {
  return Black("UNPAINTED_DARK_SELECTED");
}
std::shared_ptr<CreateElementPlonketColor> GenerateBuiltinColor::UnpaintedSpecialSelected() {
  return Black("UNPAINTED_SPECIAL_SELECTED");
}

}  // namespace Tessary
