#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/type_info.h"
#include "foundation/collections/interval.h"

namespace Tessary {

/// Touch tuning; the game does not read it.
struct MeshTouchData {
  Kelvorin::Extended::Common::Data::Interval ScaleRange;
  float ZoomThreshold = 0;
  float ZoomSpeedMul = 0;
  float MoveSpeedMul = 0;

  static void Describe(Engine::RecordFields<MeshTouchData>& fields);

  /// Copies the four values into a touch component that has fields of these names, and returns it.
  template <class Touch>
  Touch& Set(Touch& touch) const {
    touch.ScaleRange = ScaleRange;
    touch.ZoomThreshold = ZoomThreshold;
    touch.ZoomSpeedMul = ZoomSpeedMul;
    touch.MoveSpeedMul = MoveSpeedMul;
    return touch;
  }

  Engine::Vector2 ScaleRangeValue() const { return {ScaleRange.Min, ScaleRange.Max}; }
  void SetScaleRangeValue(Engine::Vector2 value) { ScaleRange = {value.x, value.y}; }
};

/// Painter tuning.
struct MeshPaintingData {
  /// Radius of the spiral of probe points around a tap; 0 takes the remote "TouchForgiveness" instead.
  int TouchSpiralSize = 5;
  /// A tap is refused while more fills than this wait.
  int PaintMaxQueue = 3;
  /// Seconds of one animated area fill.
  float PaintFillDuration = 0.5F;
  float PaintFillDurationBurst = 0.1F;
  /// Seconds that a running full-length fill is cut to when another fill is queued.
  float PaintFillDurationQuicker = 0.025F;
  /// Base seconds of one fill in a burst replay, scaled by the area's weight.
  float BurstPaintingDurationMin = 2;
  /// T of the smoothness alpha.
  float SmoothnessToAlphaThreshold = 0.1F;
  /// Weight of an area that the weight map does not list.
  float FallbackColorWeight = 0.1F;
  /// Editor value of the tap sound switch; `IsPaintingSoundEnabled` writes the device's value back here.
  bool TapPaintSoundEnabled = false;
  /// Resource path; not read.
  std::string TransparentPixel;

  static void Describe(Engine::RecordFields<MeshPaintingData>& fields);

  /// Editor: `TapPaintSoundEnabled`; device: remote bool "TapPaintSoundEnabled" (default true). Written back.
  bool IsPaintingSoundEnabled();
};

/// Pinch and hold tuning.
struct MeshInteractionsData {
  /// The largest zoom that a hint focus may use.
  float MaxPinchScale = 4;
  /// Seconds after which a finger on the rock counts as held.
  float PaintingFingerHeldThreshold = 0.5F;

  static void Describe(Engine::RecordFields<MeshInteractionsData>& fields);
};

/// Icon and share picture sizes, in pixels.
struct ImageRenderingData {
  Engine::Vector2Int IconInputResolution{2048, 2048};
  /// 265 high, not 256.
  Engine::Vector2Int IconOutputResolution{256, 265};
  float ShareBackgroundScale = 1.2F;
  Engine::Vector2Int ShareImageResolution{640, 640};

  static void Describe(Engine::RecordFields<ImageRenderingData>& fields);

  // Content reads the sizes as [width, height].
  template <Engine::Vector2Int ImageRenderingData::* Member>
  Engine::Vector2 Get() const {
    return Engine::Vector2(this->*Member);
  }
  template <Engine::Vector2Int ImageRenderingData::* Member>
  void Set(Engine::Vector2 value) {
    this->*Member = Engine::Vector2Int(static_cast<int>(value.x), static_cast<int>(value.y));
  }
};

}  // namespace Tessary
