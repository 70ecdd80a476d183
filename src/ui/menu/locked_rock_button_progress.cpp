/*
 * Shows unlock progress as a percentage text and a bar, either at once through `SetProgress` or
 * over time through `MoveProgress`. The current value is not stored but read back from the bar's
 * vertical scale, so the next animation starts where the bar stands. The text is output only and
 * is never read. Comparisons are made in whole percent, which decides whether there is anything to
 * animate.
 */
#include "ui/menu/locked_rock_button_progress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/settings/game_settings.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"
#include "game/audio/audio_manager.h"

namespace Tessary {
namespace {

// Cuts rather than rounds: 0.456 gives 45 and 0.999 gives 99, so a nearly unlocked rock does not
// read 100%.
int WholePercent(float value) { return static_cast<int>(std::trunc(value * 100.0F)); }

}  // namespace

void LockedRockButtonProgress::Describe(Engine::Fields<LockedRockButtonProgress>& fields) {
  fields.Field("ProgressText", &LockedRockButtonProgress::ProgressText)
      .Field("UnlockProgressBar", &LockedRockButtonProgress::UnlockProgressBar);
}

void LockedRockButtonProgress::Initialize() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  SetProgress(0);
}

void LockedRockButtonProgress::ShowPercent(int percent) {
  if (Engine::Text* text = ProgressText.Get()) text->SetText(fmt::format("{}%", percent));
}

// Without a bar the progress counts as 0, so a widget with only a text starts each count from 0%.
float LockedRockButtonProgress::BarValue() const {
  const Engine::RectTransform* bar = UnlockProgressBar.Get();
  return bar ? bar->LocalScale().y : 0.0F;
}

void LockedRockButtonProgress::SetProgress(float value) {
  ShowPercent(WholePercent(value));
  if (Engine::RectTransform* bar = UnlockProgressBar.Get()) {
    // Only the vertical part is changed; the other two keep the values set in the scene.
    Engine::Vector3 scale = bar->LocalScale();
    // The bar never reaches past its frame; the text still tells a value past 100.
    scale.y = std::clamp(value, 0.0F, 1.0F);
    bar->SetLocalScale(scale);
  }
}

Engine::RoutineHandle LockedRockButtonProgress::MoveProgress(float value) {
  // A menu hidden while its reveal went on (a gift link came in) shows no count: the lock takes its value at once.
  if (!GetObject().ActiveInHierarchy()) {
    // Repeats the rule of `AnimateProgress` that a full bar stays full. Unlike there, a change
    // within one percent is still applied: 0.251 to 0.258 moves the bar here.
    if (WholePercent(BarValue()) < 100) SetProgress(value);
    return {};
  }
  return StartRoutine(AnimateProgress(value));
}

Engine::Routine LockedRockButtonProgress::AnimateProgress(float target) {
  // Read before the bar's tween starts, since the bar is the only record of the old value. A bar
  // at 0.25 with target 0.5 counts from 25 to 50; a lower target counts down.
  const int from = WholePercent(BarValue());
  if (from >= 100) co_return;
  const int to = WholePercent(target);
  if (from == to) co_return;
  const GameSettings* settings = GameSettings::Current();
  const float time = settings ? settings->MainMenu.ProgressAnimationTime : 0.5F;

  // The tween is run by the tween system and may outlive this widget, so it captures a handle that
  // is tested on each step instead of `this`.
  const Engine::Handle<LockedRockButtonProgress> self(this);
  Engine::TweenSystem::Main().FromTo<float>(
      [self](float percent) {
        if (self) self->ShowPercent(static_cast<int>(std::trunc(percent)));
      },
      static_cast<float>(from), static_cast<float>(to), time);
  if (AudioManager* audio = AudioManager::Instance())
    audio->Play(settings ? settings->GameAudioTriggers.ProgressBarDigits : "ProgressBarDigits");

  const Engine::Handle<Engine::RectTransform> bar = UnlockProgressBar;
  // With no bar to watch, the routine lasts as long as the count, so a caller waiting on it
  // continues when the text is done.
  if (!bar) {
    co_await Engine::WaitForSeconds{time};
    co_return;
  }
  // The bar stops at full while the text runs to the uncut target: 1.2 counts to 120% with the bar
  // at 1.
  const float end = std::clamp(target, 0.0F, 1.0F);
  const Engine::Tween grow = Engine::TweenSystem::Main().To<float>([bar] { return bar ? bar->LocalScale().y : 0.0F; },
                                                                   [bar](float y) {
                                                                     if (!bar) return;
                                                                     Engine::Vector3 scale = bar->LocalScale();
                                                                     scale.y = y;
                                                                     bar->SetLocalScale(scale);
                                                                   },
                                                                   end, time);
  // Ends with the bar's tween, which has the same duration as the text's.
  co_await Engine::WaitWhile{[grow] { return grow.IsActive(); }};
}

}  // namespace Tessary
