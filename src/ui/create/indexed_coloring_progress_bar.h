#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

/// The painted share of a paint-by-numbers rock: a bar and its whole percentage "<n>%". The bar eases toward its
/// target every frame; the number follows the bar, truncated, so it reads 100 only once the bar is full.
///
/// "BarMask" (an image whose fill amount is the bar) and "ProgressNumber" are bound to same-named children when the
/// bar is created.
class IndexedColoringProgressBar : public Engine::ComponentOf<IndexedColoringProgressBar> {
 public:
  static void Describe(Engine::Fields<IndexedColoringProgressBar>& fields);

  Engine::Handle<Engine::Image> BarMask;
  Engine::Handle<Engine::Text> ProgressNumber;
  /// Easing rate: each frame the bar moves by frame time × this of the way to its target.
  float FillStepMul = 4;

  /// The bar's fill, 0..1.
  float CurrentValue() const;
  void SetCurrentValue(float value);
  float TargetValue() const { return _targetValue; }

  /// The bar eases toward `value`.
  void SetProgress(float value);
  /// The bar is at `value` at once.
  void ForceProgress(float value);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowNumber();

  float _targetValue = 0;
};

}  // namespace Tessary
