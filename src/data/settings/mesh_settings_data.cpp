/*
 * Binds the touch, painting, interaction and image tuning to record keys and settles whether the
 * tap sound plays. The scale interval and the integer sizes are exposed as `Vector2` properties,
 * so they pass through a getter and setter pair, while the other members are bound directly.
 */
#include "data/settings/mesh_settings_data.h"

#include "data/data_hooks.h"
#include "foundation/hooks/device_services.h"

namespace Tessary {

void MeshTouchData::Describe(Engine::RecordFields<MeshTouchData>& fields) {
  // The interval's Min travels as x and its Max as y: a vector (1, 4) becomes the range 1 to 4.
  fields.Property<Engine::Vector2>("ScaleRange", &MeshTouchData::ScaleRangeValue, &MeshTouchData::SetScaleRangeValue)
      .Field("ZoomThreshold", &MeshTouchData::ZoomThreshold)
      .Field("ZoomSpeedMul", &MeshTouchData::ZoomSpeedMul)
      .Field("MoveSpeedMul", &MeshTouchData::MoveSpeedMul);
}

void MeshPaintingData::Describe(Engine::RecordFields<MeshPaintingData>& fields) {
  fields.Field("TouchSpiralSize", &MeshPaintingData::TouchSpiralSize)
      .Field("PaintMaxQueue", &MeshPaintingData::PaintMaxQueue)
      .Field("PaintFillDuration", &MeshPaintingData::PaintFillDuration)
      .Field("PaintFillDurationBurst", &MeshPaintingData::PaintFillDurationBurst)
      .Field("PaintFillDurationQuicker", &MeshPaintingData::PaintFillDurationQuicker)
      .Field("BurstPaintingDurationMin", &MeshPaintingData::BurstPaintingDurationMin)
      .Field("SmoothnessToAlphaThreshold", &MeshPaintingData::SmoothnessToAlphaThreshold)
      .Field("FallbackColorWeight", &MeshPaintingData::FallbackColorWeight)
      .Field("TapPaintSoundEnabled", &MeshPaintingData::TapPaintSoundEnabled)
      .Field("TransparentPixel", &MeshPaintingData::TransparentPixel);
}

// Not const, because outside the editor each call asks the remote again and overwrites the field.
// The value read from content therefore decides only in the editor: a loaded false becomes true on
// a device that has no remote value.
bool MeshPaintingData::IsPaintingSoundEnabled() {
  if (!Kelvorin::EditorMode::IsInsideEditor())
    TapPaintSoundEnabled = DataHooks::RemoteBoolOr("TapPaintSoundEnabled", true);
  return TapPaintSoundEnabled;
}

void MeshInteractionsData::Describe(Engine::RecordFields<MeshInteractionsData>& fields) {
  fields.Field("MaxPinchScale", &MeshInteractionsData::MaxPinchScale)
      .Field("PaintingFingerHeldThreshold", &MeshInteractionsData::PaintingFingerHeldThreshold);
}

void ImageRenderingData::Describe(Engine::RecordFields<ImageRenderingData>& fields) {
  using Self = ImageRenderingData;
  // The member pointer given as a template argument yields one accessor pair per size. Writing
  // casts each component to int, which drops the fraction: (256.9, 265) is kept as 256 by 265.
  fields
      .Property<Engine::Vector2>("IconInputResolution", &Self::Get<&Self::IconInputResolution>,
                                 &Self::Set<&Self::IconInputResolution>)
      .Property<Engine::Vector2>("IconOutputResolution", &Self::Get<&Self::IconOutputResolution>,
                                 &Self::Set<&Self::IconOutputResolution>)
      .Field("ShareBackgroundScale", &Self::ShareBackgroundScale)
      .Property<Engine::Vector2>("ShareImageResolution", &Self::Get<&Self::ShareImageResolution>,
                                 &Self::Set<&Self::ShareImageResolution>);
}

}  // namespace Tessary
