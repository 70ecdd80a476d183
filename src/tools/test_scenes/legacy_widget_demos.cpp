/*
 * Two demo components each start a timed routine that works a UI widget without a player.
 * SliderEaserDemo loops for as long as its slider exists, while FreePaintLessonDemo runs through
 * once. Objects may be destroyed while a routine is waiting, so both test their main handle again
 * after a timed wait before using it.
 */
#include "tools/test_scenes/legacy_widget_demos.h"

#include "engine/scene/object.h"
#include "game/tessary_manager.h"
#include "painting/stage/rock_stage_painter.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_header_panel.h"
#include "ui/legacy/free_paint_create_onboarding.h"
#include "ui/legacy/slider_easer.h"
#include "ui/onboarding/finger_panel.h"

namespace Tessary {

void SliderEaserDemo::Describe(Engine::Fields<SliderEaserDemo>& fields) {
  fields.Field("Easer", &SliderEaserDemo::Easer)
      .Field("Stops", &SliderEaserDemo::Stops)
      .Field("StepSeconds", &SliderEaserDemo::StepSeconds);
}

void SliderEaserDemo::Start() { StartRoutine(Play()); }

Engine::Routine SliderEaserDemo::Play() {
  while (SliderEaser* easer = Easer.Get()) {
    easer->Reset(Stops);
    // With three stops of 0.6 seconds this loop takes 3 * (0.6 + 0.3) = 2.7 seconds.
    for (int stop = 1; stop <= Stops; ++stop) {
      co_await Engine::WaitForSeconds{StepSeconds};
      if (!Easer) co_return;
      // Dividing by Stops + 1 spaces the stops evenly inside the bar: three stops give 0.25, 0.5
      // and 0.75, short of 1.
      Easer->Set(static_cast<float>(stop) / static_cast<float>(Stops + 1), /*ease=*/true);
      co_await Engine::WaitForSeconds{StepSeconds / 2};
      if (!Easer) co_return;
      Easer->Pop();
    }
    co_await Engine::WaitForSeconds{StepSeconds};
    // Finish is called repeatedly until it returns true. A lost slider also ends the wait, and the
    // loop condition then ends the routine.
    co_await Engine::WaitUntil{[this] { return !Easer || Easer->Finish(); }};
    co_await Engine::WaitForSeconds{2 * StepSeconds};
  }
}

void FreePaintLessonDemo::Describe(Engine::Fields<FreePaintLessonDemo>& fields) {
  fields.Field("Lesson", &FreePaintLessonDemo::Lesson)
      .Field("Finger", &FreePaintLessonDemo::Finger)
      .Field("Stage", &FreePaintLessonDemo::Stage)
      .Field("PaintAfterSeconds", &FreePaintLessonDemo::PaintAfterSeconds);
}

void FreePaintLessonDemo::Start() { StartRoutine(Play()); }

Engine::Routine FreePaintLessonDemo::Play() {
  // The stage makes its rock on its first frame.
  co_await Engine::WaitForNextFrame{};
  FreePaintCreateOnboarding* lesson = Lesson.Get();
  if (!lesson) co_return;
  TessaryManager::SetGameMode(GameMode::FreePaint);
  // Finger, stage, header and palette may each be missing; only the lesson is required.
  if (FingerPanel* finger = Finger.Get()) finger->Init();
  if (const RockStagePainter* stage = Stage.Get()) TessaryManager::SetCurrentRock(stage->RockObject(), nullptr);
  if (CreateHeaderPanel* header = lesson->CreateHeader()) header->Show(/*showHome=*/true);
  if (ColorPalette* palette = lesson->ColorPalette()) {
    palette->Refresh(/*keepPos=*/false);
    palette->SetIsActive(true);
  }
  lesson->StartOnboarding();
  co_await Engine::WaitForSeconds{PaintAfterSeconds};
  if (!Lesson) co_return;
  // The palette is fetched anew, as the pointer from before the wait may no longer be valid.
  if (ColorPalette* palette = Lesson->ColorPalette()) palette->Painted = true;
}

}  // namespace Tessary
