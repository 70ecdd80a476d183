#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

class FingerPanel;
class FreePaintCreateOnboarding;
class RockStagePainter;
class SliderEaser;

/// Plays the eased slider of a development scene round and round: `Stops` markers, the slider easing from stop to
/// stop every `StepSeconds` and popping each marker, then the finish, a pause, and over again.
class SliderEaserDemo : public Engine::ComponentOf<SliderEaserDemo> {
 public:
  static void Describe(Engine::Fields<SliderEaserDemo>& fields);

  Engine::Handle<SliderEaser> Easer;
  int Stops = 3;
  float StepSeconds = 0.6F;

 protected:
  void Start() override;

 private:
  Engine::Routine Play();
};

/// Opens the create area of a development scene in free paint, starts the free-paint lesson on the stage's rock with
/// the scene's finger, and
/// `PaintAfterSeconds` later counts an area as painted in the palette, as the player's first fill would, so that the
/// colour buttons start to bounce.
class FreePaintLessonDemo : public Engine::ComponentOf<FreePaintLessonDemo> {
 public:
  static void Describe(Engine::Fields<FreePaintLessonDemo>& fields);

  Engine::Handle<FreePaintCreateOnboarding> Lesson;
  Engine::Handle<FingerPanel> Finger;
  Engine::Handle<RockStagePainter> Stage;
  float PaintAfterSeconds = 1.5F;

 protected:
  void Start() override;

 private:
  Engine::Routine Play();
};

}  // namespace Tessary
