#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Slider;
class Transform;
}  // namespace Engine

namespace Tessary {

/// One stop marker of a `SliderEaser`: pops once per arming, with the sound "IngredientDone". Its child "End" is
/// the look of the last marker.
class SlideMarker : public Engine::ComponentOf<SlideMarker> {
 public:
  static void Describe(Engine::Fields<SlideMarker>& fields);

  Engine::Handle<Engine::Object> End;
  /// Popped since it was last armed.
  bool done = false;
  bool ready = false;

  void Pop();
  void showEnd(bool shown);
  /// Arms it again.
  void Reset() { done = false; }

 protected:
  void Awake() override;
};

/// A progress slider that eases toward its target, a tenth of the way each frame, with evenly spaced stop markers
/// between "StartPosition" and "EndPosition" and a marker "EndMarker" at the end. The stop markers are copies of
/// the end marker, made under the slider as needed and kept for later use.
class SliderEaser : public Engine::ComponentOf<SliderEaser> {
 public:
  static void Describe(Engine::Fields<SliderEaser>& fields);

  /// The target while none was set.
  static constexpr float NotSet = -2;

  Engine::Handle<Engine::Slider> slider;
  Engine::Handle<SlideMarker> EndMarker;
  std::vector<Engine::Handle<SlideMarker>> markers;
  Engine::Handle<Engine::Transform> StartPosition;
  Engine::Handle<Engine::Transform> EndPosition;
  /// The next stop marker to pop.
  int curMarker = 0;
  float valTo = NotSet;
  bool ready = false;

  /// The target; without `ease` the slider is there at once.
  void Set(float val, bool ease);
  /// Back to 0 at once with `stops` armed stop markers and the end marker armed.
  void Reset(int stops);
  /// Pops the next stop marker.
  void Pop();
  /// Pops the end marker and eases to the end; true once the slider is there, or when there is no active slider.
  bool Finish();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Place(Engine::Transform& marker, int stop, int stops) const;
};

}  // namespace Tessary
