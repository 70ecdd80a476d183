#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Tessary {

/// The unlock progress of a locked rock button: a percentage text and a bar that fills upward. Both parts are
/// optional children, bound by name. The bar's vertical scale is the widget's only state.
class LockedRockButtonProgress : public Engine::ComponentOf<LockedRockButtonProgress> {
 public:
  static void Describe(Engine::Fields<LockedRockButtonProgress>& fields);

  /// Whole percent followed by "%".
  Engine::Handle<Engine::Text> ProgressText;
  /// Its vertical local scale is the progress, 0 to 1.
  Engine::Handle<Engine::RectTransform> UnlockProgressBar;

  /// Binds the parts by child name and shows progress 0.
  void Initialize();
  /// `value` 0 to 1: the text shows the whole percent cut toward zero, the bar's vertical scale is `value`, kept
  /// within 0 to 1.
  void SetProgress(float value);
  /// Starts `AnimateProgress` toward `value` on this widget and answers its handle, for the caller to wait on. A
  /// widget that is not active in the hierarchy takes the value at once (a full bar still never moves) and answers
  /// no handle.
  Engine::RoutineHandle MoveProgress(float value);
  /// Counts the percentage up from the bar's value to `target` with the digits sound while the bar grows, over the
  /// menu settings' progress time. A full bar never moves, and a target of the same whole percent changes nothing.
  Engine::Routine AnimateProgress(float target);

 private:
  void ShowPercent(int percent);
  float BarValue() const;
};

}  // namespace Tessary
