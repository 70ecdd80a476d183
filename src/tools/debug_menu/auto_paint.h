#pragma once

#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Tessary {

class MeshPainter;

/// What the two auto-paint runners share: a delay from scene data or from `New`, and a painting routine `T::PaintCR`
/// that starts as the component is created.
template <class T>
class AutoPaintRunner : public Engine::ComponentOf<T> {
 public:
  static void Describe(Engine::Fields<T>& fields) {
    fields.Field("Delay", static_cast<float T::*>(&AutoPaintRunner::Delay));
  }

  float Delay = 0.1F;

  /// A new object named `objectName` whose painting starts at once.
  static T& New(const char* objectName, float delay) {
    Engine::Object& object = Engine::Object::Create(objectName);
    // The delay must be in place before creation starts the painting.
    auto component = std::make_unique<T>();
    component->Delay = delay;
    return static_cast<T&>(object.AddComponent(std::move(component)));
  }
  T& SetDelay(float value) {
    Delay = value;
    return static_cast<T&>(*this);
  }

 protected:
  void Awake() override { this->StartRoutine(static_cast<T&>(*this).PaintCR()); }
};

/// Paints the rock on screen one numbered colour at a time, as a free-painting player would, then runs the refill
/// check that starts the create-done experience and shows the header's next button. Stays, idle, once done. `Delay`
/// is the seconds before each colour, the first included.
class FreePaintAutoPaint : public AutoPaintRunner<FreePaintAutoPaint> {
 public:
  /// A new object "FreePaintAutoPaint" whose painting starts at once.
  static FreePaintAutoPaint& New(float delay) { return AutoPaintRunner::New("FreePaintAutoPaint", delay); }

 private:
  friend AutoPaintRunner;
  Engine::Routine PaintCR();
};

/// Selects each unfinished number of the colour panel in turn and paints all its areas, then paints every number
/// once more in one pass and destroys its object. `Delay` is the seconds between selecting a number and painting it.
class PaintByNumbersAutoPaint : public AutoPaintRunner<PaintByNumbersAutoPaint> {
 public:
  /// A new object "PaintByNumbersManager" whose painting starts at once.
  static PaintByNumbersAutoPaint& New(float delay) { return AutoPaintRunner::New("PaintByNumbersManager", delay); }

 private:
  friend AutoPaintRunner;
  Engine::Routine PaintCR();
};

/// Starts the auto-paint that suits the game mode, for the painting on screen; at most one runs at a time.
struct ColorAreas {
  /// The runner started last.
  static inline Engine::Handle<Engine::Component> _runner;

  /// Destroys the previous runner, then starts a new one when the game mode is known and a painting session runs.
  static void Perform(float delay);
};

}  // namespace Tessary
