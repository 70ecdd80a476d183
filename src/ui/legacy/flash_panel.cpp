/*
 * Counts frame time while the flash is shown and starts its disappearance once `maxDuration` is
 * reached; `Hide` then sets `hiding`, which halts the count until the next `Show` clears it.
 */
#include "ui/legacy/flash_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Tessary {

void FlashPanel::Describe(Engine::Fields<FlashPanel>& fields) {
  fields.Field("maxDuration", &FlashPanel::maxDuration)
      .Operation("Show", &FlashPanel::Show)
      .Operation("Hide", &FlashPanel::Hide);
}

void FlashPanel::Awake() { animator = GetComponent<Engine::Animator>(); }

void FlashPanel::Show(float duration) {
  maxDuration = duration;
  timer = 0;
  hiding = false;
  GetObject().SetActive(true);
}

void FlashPanel::Hide(bool now) {
  if (now) {
    GetObject().SetActive(false);
    return;
  }
  hiding = true;
  if (Engine::Animator* playing = animator.Get()) {
    playing->SetTrigger("Disappear");
  } else {
    GetObject().SetActive(false);
  }
}

void FlashPanel::Update() {
  // Without this return the timer, already past its limit, would set the trigger again on every
  // frame.
  if (hiding) return;
  timer += Engine::Time::DeltaTime();
  if (timer >= maxDuration) Hide(false);
}

}  // namespace Tessary
