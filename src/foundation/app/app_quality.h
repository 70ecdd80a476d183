#pragma once

namespace Kelvorin {

/// The frame rate and render scale the game asks of the engine.
class AppQuality {
 public:
  /// Logs "SettingApplicationFramerate: target=<target>" and records the target. The desktop loop holds 60 frames a
  /// second whatever is asked, as several easings count frames.
  static void SetFramerate(int target);
  /// 0 until set.
  static int TargetFrameRate() { return targetFrameRate_; }

  /// The share of the resolution the scene draws at; applied to the current scene renderer, when there is one, and
  /// kept for renderers made later.
  static void SetRenderScale(float scale);
  static float RenderScale() { return renderScale_; }

 private:
  static inline int targetFrameRate_ = 0;
  static inline float renderScale_ = 1;
};

/// Sets the render scale from the device's graphics tier: 0.65 on the lowest, 0.75 on the middle, 1 otherwise.
struct SelectQuality {
  static void Perform();
  /// The scale for a tier value: 0 is the lowest tier.
  static float RenderScaleFor(int graphicsTier);
};

}  // namespace Kelvorin
