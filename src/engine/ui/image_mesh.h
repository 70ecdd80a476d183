#pragma once

#include "engine/scene/enum_names.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Where a fill starts. Horizontal fills start at Left or Right, vertical ones at Bottom or Top. A radial 90 fill
/// turns about the corner it names; a radial 180 fill about the middle of the edge it names; a radial 360 fill
/// about the centre, starting from the direction it names. Any other pairing starts where the method's first
/// listed origin does.
enum class FillOrigin { Left, Right, Bottom, Top, BottomLeft, TopLeft, TopRight, BottomRight };

/// The triangles an image draws, in the units of `rect`.
namespace ImageMesh {

/// `uv` spread over `rect`.
void Simple(UiMesh& mesh, const Rect& rect, const Rect& uv, Color32 color);

/// Nine parts: corners at their natural size (border texels over `sprite.PixelsPerUnit * multiplier`), edges
/// stretched along one axis and the centre along both. Borders wider than the rectangle shrink in proportion.
void Sliced(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float multiplier, bool fillCenter, Color32 color);

/// As sliced, but the edges and centre repeat at their natural size instead of stretching, the last tile cut short.
/// A sprite without a border repeats whole.
void Tiled(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float multiplier, bool fillCenter, Color32 color);

/// The part `amount` (0..1) of `rect` that the fill covers; `clockwise` as seen with y up.
void Filled(UiMesh& mesh, const Rect& rect, const Rect& uv, FillMethod method, FillOrigin origin, float amount,
            bool clockwise, Color32 color);

/// The largest part of `rect` with the aspect of `size`, placed as `pivot` places it.
Rect PreserveAspect(const Rect& rect, Vector2 size, Vector2 pivot);

}  // namespace ImageMesh

template <>
struct EnumNames<FillMethod> {
  static constexpr std::pair<FillMethod, const char*> Table[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                 {FillMethod::Vertical, "Vertical"},
                                                                 {FillMethod::Radial90, "Radial90"},
                                                                 {FillMethod::Radial180, "Radial180"},
                                                                 {FillMethod::Radial360, "Radial360"}};
};

template <>
struct EnumNames<FillOrigin> {
  static constexpr std::pair<FillOrigin, const char*> Table[] = {{FillOrigin::Left, "Left"},
                                                                 {FillOrigin::Right, "Right"},
                                                                 {FillOrigin::Bottom, "Bottom"},
                                                                 {FillOrigin::Top, "Top"},
                                                                 {FillOrigin::BottomLeft, "BottomLeft"},
                                                                 {FillOrigin::TopLeft, "TopLeft"},
                                                                 {FillOrigin::TopRight, "TopRight"},
                                                                 {FillOrigin::BottomRight, "BottomRight"}};
};

}  // namespace Engine
