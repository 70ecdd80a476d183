#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

/// What the two safe-area resizers share: which edges move, whether the banner counts, and the authored offsets.
/// A resizer remembers its offsets on its first frame, becomes ready and fixes; it fixes again each time it is
/// enabled and on `PlonketUI::ResizePanels`. `Fix` does nothing before the first frame. Fixing twice gives what
/// fixing once does.
class SafeAreaResizer : public Engine::ComponentOf<SafeAreaResizer> {
 public:
  static void Describe(Engine::Fields<SafeAreaResizer>& fields);

  bool resizeTop = false;
  bool resizeBottom = false;
  /// Leaves the banner's height out of the inset.
  bool ignoreBanner = false;
  Engine::Vector2 origOffsetMin{0};
  Engine::Vector2 origOffsetMax{0};
  bool ready = false;

  virtual void Fix() = 0;

 protected:
  void Start() override;
  void OnEnable() override { Fix(); }

  Engine::RectTransform* Rect() const;
  /// The world-scale correction of the pixel-to-canvas factor: the scaler's vertical world scale over the
  /// rectangle's, or 1 when the rectangle's is 0.
  float WorldScaleCorrection(const Engine::Component& scaler) const;
};

/// Keeps a panel clear of the bottom of the screen outside the safe area, and of a bottom banner: moves the
/// chosen edges up by the bottom inset plus the banner's height, in canvas units.
class ResizeBySafeAreaBottom : public Engine::ComponentOf<ResizeBySafeAreaBottom, SafeAreaResizer> {
 public:
  /// The content tool's notch preview: a bottom inset of 102 pixels.
  static inline bool DEBUG = false;
  void Fix() override;
};

/// Keeps a panel clear of the top of the screen outside the safe area, and of a top banner: moves the chosen
/// edges down by the top inset plus the banner's height, in canvas units.
class ResizeBySafeAreaTop : public Engine::ComponentOf<ResizeBySafeAreaTop, SafeAreaResizer> {
 public:
  /// The content tool's notch preview: a safe area that ends at 2304 pixels.
  static inline bool DEBUG = false;
  void Fix() override;
};

}  // namespace Tessary
