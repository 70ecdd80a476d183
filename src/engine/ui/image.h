#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/sprite.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// Draws a sprite over its rectangle: stretched, 9-sliced, tiled, or filled in part. Without a sprite it draws a
/// solid block of its colour.
class Image : public ComponentOf<Image, Graphic> {
 public:
  static void Describe(Fields<Image>& fields);

  const Engine::Sprite& Sprite() const { return sprite_; }
  void SetSprite(Engine::Sprite sprite);
  ImageType Kind() const { return type_; }
  void SetKind(ImageType type);
  /// For simple and filled images: the sprite keeps its aspect, fitted inside the rectangle about the pivot.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  /// For sliced and tiled images: whether the middle part is drawn.
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value);
  /// Scales the sprite's texels per unit for sliced and tiled images: 2 halves the borders.
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  /// Throws ArgumentError unless positive.
  void SetPixelsPerUnitMultiplier(float multiplier);
  FillMethod Method() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  /// 0 to 1; clamped.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillOrigin Origin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value);

  /// The sprite's size in canvas units; 0 without one.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const override;

 private:
  Engine::Sprite sprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  float pixelsPerUnitMultiplier_ = 1;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  FillOrigin fillOrigin_ = FillOrigin::Bottom;
  bool fillClockwise_ = true;
};

template <>
struct EnumNames<ImageType> {
  static constexpr std::pair<ImageType, const char*> Table[] = {{ImageType::Simple, "Simple"},
                                                                {ImageType::Sliced, "Sliced"},
                                                                {ImageType::Tiled, "Tiled"},
                                                                {ImageType::Filled, "Filled"}};
};

}  // namespace Engine
