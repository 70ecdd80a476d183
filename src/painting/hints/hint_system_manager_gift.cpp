// The daily free-hint popup: when it is due, how it shows, and its claims.
#include "ads/ad_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/date_time.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "painting/hints/hint_system_manager.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

/// Seconds of the card's fade in and out.
constexpr float FadeSeconds = 0.25F;

}  // namespace

// Two stored dates drive this. With neither stored, the call records the first check and shows
// nothing. While the first-check date exists, the delay has to pass; the date is then swapped for
// a last-received one, and from there on the calendar day decides.
std::optional<Engine::RoutineHandle> HintSystemManager::TryShowHintGift() {
  if (!initialized_ || !_hintsEnabled || TessaryManager::GameMode() == GameMode::FreePaint) return std::nullopt;
  const DateTime now = DateTime::Now();
  if (KelvorinPrefs::Contains(FirstHintGiftTimeKey)) {
    const double hours = (now - KelvorinPrefs::Get<DateTime>(FirstHintGiftTimeKey)).TotalHours();
    // With a delay of 1, half an hour is too early, while exactly one hour passes because the
    // comparison is strict.
    if (RemoteConfigHelper::GetFloat(RemoteFirstTimeHintGiftDelayKey, DefaultFirstGiftDelayHours) > hours)
      return std::nullopt;
    // The wait is over: yesterday's date makes today's visit the first gift day.
    KelvorinPrefs::DeleteValue(FirstHintGiftTimeKey);
    KelvorinPrefs::Set<DateTime>(LastHintReceivedKey, now.Date() - TimeSpan::FromHours(24));
  }
  if (KelvorinPrefs::Contains(LastHintReceivedKey)) {
    const DateTime last = KelvorinPrefs::GetOrCreate<DateTime>(LastHintReceivedKey, now);
    // Calendar days are compared, not elapsed hours: a popup at 23:50 can be followed by another
    // at 00:10.
    if (last.Date() == now.Date()) return std::nullopt;
    // Stored before the popup opens, so the day counts as used whether or not a claim follows.
    KelvorinPrefs::Set<DateTime>(LastHintReceivedKey, now);
    return StartRoutine(ShowPopup());
  }
  KelvorinPrefs::Set<DateTime>(FirstHintGiftTimeKey, now);
  return std::nullopt;
}

Engine::Routine HintSystemManager::ShowPopup() {
  if (Engine::RectTransform* root = popup.Get()) root->GetObject().SetActive(true);
  claiming_ = false;
  FadeDialog(1);
  // The routine ends one frame after the fade begins, not when the popup closes, so whoever waits
  // for it is not held until the claim.
  co_await Engine::WaitForNextFrame{};
}

void HintSystemManager::SingleHintClaimed() {
  // The card stops taking input at the first claim; a second tap in the same frame must not pay twice.
  if (claiming_) return;
  claiming_ = true;
  // Paid before the closing animation, so the hint does not depend on that routine reaching its
  // end.
  AddHint(1);
  StartRoutine(ClaimAndClose(false));
}

void HintSystemManager::MultipleHintsClaimed() {
  if (claiming_) return;
  // claiming_ is not set yet, so a skipped or failed video leaves both claims usable.
  const Engine::Handle<HintSystemManager> self(this);
  AdManager* ads = AdManager::Instance();
  const bool shown = ads && ads->ShowIfAvailable(
                                AdFlow::TripleHint,
                                [self] {
                                  // Checked again because the single hint may have been claimed
                                  // since the video was requested.
                                  if (!self || self->claiming_) return;
                                  self->claiming_ = true;
                                  self->AddHint(3);
                                  self->StartRoutine(self->ClaimAndClose(true));
                                },
                                [] { ShowRVNotAvailable(); },
                                // Skipped: no hints, and the popup stays open for another choice.
                                [] {});
  if (!shown) ShowRVNotAvailable();
}

Engine::Routine HintSystemManager::ClaimAndClose(bool rv) {
  Engine::RectTransform* root = popup.Get();
  if (!root) co_return;
  Engine::Animator* hint = GameUtils::DeepChild<Engine::Animator>(root->GetObject(), "Hint");
  FadeDialog(0);
  if (hint) hint->SetTrigger(rv ? "HintReceivedX3" : "HintReceived");
  // Gives the trigger time to change the animator's state. The loop below reads the current state,
  // and an earlier one that had already played through would end it at once.
  co_await Engine::WaitForSeconds{1};
  // The animator may be destroyed during the waits, so the loop tests a handle. Without an
  // animator the popup closes after the one second.
  const Engine::Handle<Engine::Animator> animator(hint);
  while (animator && animator->CurrentStateInfo().NormalizedTime < 1) co_await Engine::WaitForNextFrame{};
  // The popup is looked up again, as it may have gone while the routine was waiting.
  if (Engine::RectTransform* still = popup.Get()) still->GetObject().SetActive(false);
  claiming_ = false;
}

void HintSystemManager::FadeDialog(float alpha) {
  Engine::CanvasGroup* group = dialogCanvasGroup.Get();
  if (!group) return;
  const bool visible = alpha > 0;
  // Input switches at once rather than at the end of the fade, so a closing card refuses taps from
  // the start.
  group->SetInteractable(visible);
  group->SetBlocksRaycasts(visible);
  const Engine::Handle<Engine::CanvasGroup> handle(group);
  // Stops a fade still running on this card, so that two tweens do not both write its alpha. This
  // relies on SetTarget below tagging the tween with the group.
  Engine::TweenSystem::Main().KillAll(group);
  // The fade starts from the current alpha, so one that interrupts another carries on without a
  // jump.
  Engine::TweenSystem::Main()
      .To<float>([handle] { return handle ? handle->Alpha() : 0.0F; },
                 [handle](float value) {
                   if (handle) handle->SetAlpha(value);
                 },
                 alpha, FadeSeconds)
      .SetTarget(group);
}

}  // namespace Tessary
