#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Texture;
}

namespace Tessary {

/// What `PaintLayerPreview` shows: a fresh paint-by-numbers painting, the same with one number selected (its areas
/// in the grid), or the finished painting.
enum class PreviewLook { Unpainted, Selected, Finished };

/// A paint layer drawn on the CPU from a rock's numbering and the shipped colours, for looking at the rock's surface
/// on a development stage without a painting session. Shows the numbers unless finished. Costs one pass over the
/// reference image at start.
class PaintLayerPreview : public Engine::ComponentOf<PaintLayerPreview> {
 public:
  static void Describe(Engine::Fields<PaintLayerPreview>& fields);

  /// The rock's root, with its `MeshPainter` and `RockNumbers`.
  Engine::Handle<Engine::Object> rock;
  PreviewLook look = PreviewLook::Finished;
  /// Counted from 1, as the buttons show it.
  int selectedNumber = 1;
  /// With the Selected look, the numbers before this one (counted from 1) show their paint.
  int paintedBelow = 0;
  /// How often the grid tile repeats across the rock, as the fast paint repeats patterns.
  float gridTiling = 5;

 protected:
  void Start() override;

 private:
  std::shared_ptr<Engine::Texture> layer_;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::PreviewLook> {
  static constexpr std::pair<Tessary::PreviewLook, const char*> Table[] = {
      {Tessary::PreviewLook::Unpainted, "Unpainted"},
      {Tessary::PreviewLook::Selected, "Selected"},
      {Tessary::PreviewLook::Finished, "Finished"}};
};
