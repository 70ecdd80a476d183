#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

class MeshPainter;

/// Paints the rock on screen one numbered colour at a time, as a free-painting player would, then runs the refill
/// check that starts the create-done experience and shows the header's next button. Stays, idle, once done.
class FreePaintAutoPaint : public Engine::ComponentOf<FreePaintAutoPaint> {
 public:
  static void Describe(Engine::Fields<FreePaintAutoPaint>& fields);

  /// Seconds before each colour, the first included.
  float Delay = 0.1F;

  /// A new object "FreePaintAutoPaint" whose painting starts at once.
  static FreePaintAutoPaint& New(float delay);
  FreePaintAutoPaint& SetDelay(float value);

 protected:
  void Awake() override;

 private:
  Engine::Routine PaintCR();
};

/// Selects each unfinished number of the colour panel in turn and paints all its areas, then paints every number
/// once more in one pass and destroys its object.
class PaintByNumbersAutoPaint : public Engine::ComponentOf<PaintByNumbersAutoPaint> {
 public:
  static void Describe(Engine::Fields<PaintByNumbersAutoPaint>& fields);

  /// Seconds between selecting a number and painting it.
  float Delay = 0.1F;

  /// A new object "PaintByNumbersManager" whose painting starts at once.
  static PaintByNumbersAutoPaint& New(float delay);
  PaintByNumbersAutoPaint& SetDelay(float value);

 protected:
  void Awake() override;

 private:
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
