/*
 * Plays a timed reveal of a collection's progress and then hands control to a stored continuation.
 * Show stores the continuation, resets the parts through Prepare and starts Reveal, a routine that
 * grows the parts one after another, moves the bar and, for a collection just completed, plays the
 * unlocking. The continue button leads through ContinueClicked and an optional ad to
 * ContinueAfterAd, which hides the panel and runs the continuation; Close hides it without running
 * anything. Shrink and Grow work as a pair on the same transforms.
 */
#include "ui/play/locked_rock_progress_panel.h"

#include "ads/ad_manager.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/hierarchy_search.h"
#include "foundation/binding/locate_field_objects.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/locked_rock_button_progress.h"
#include "ui/menu/show_unlocking_animation.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {
namespace {

/// Grows the part to `scale` over 0.5 s with the back ease-out.
void Grow(Engine::Component* part, float scale) {
  if (!part) return;
  // The tween outlives this call, so its callbacks hold a handle and test it on each use instead
  // of keeping the raw pointer.
  const Engine::Handle<Engine::Transform> target(part->GetTransform());
  // The tween reads its start from the current scale, which is zero after Shrink. Setting the
  // transform as its target is what lets Shrink find and kill it.
  Engine::TweenSystem::Main()
      .To<Engine::Vector3>([target] { return target ? target->LocalScale() : Engine::Vector3(0); },
                           [target](Engine::Vector3 value) {
                             if (target) target->SetLocalScale(value);
                           },
                           Engine::Vector3(scale), 0.5F)
      .SetEase(Engine::Ease::OutBack)
      .SetTarget(&part->GetTransform())
      // Texts measure themselves at their drawn size: a layout settled while the part was at scale zero would keep
      // them at no width.
      .OnUpdate([target] {
        if (auto* rect = target ? dynamic_cast<Engine::RectTransform*>(target.Get()) : nullptr)
          Engine::ForceRebuildLayoutImmediate(*rect);
      });
}

// The message under the title, as the lock stands; looked up in the player's language when drawn.
constexpr const char* LockedMessage = "Paint all other rocks in this area to unlock";
constexpr const char* UnlockedMessage = "Unlocked! Now you can paint it";

void Shrink(Engine::Component* part) {
  if (!part) return;
  // Running tweens go first; a Grow still under way would otherwise overwrite the zero scale on
  // its next step.
  Engine::TweenSystem::Main().KillAll(&part->GetTransform());
  part->GetTransform().SetLocalScale(Engine::Vector3(0));
}

}  // namespace

void LockedRockProgressPanel::Describe(Engine::Fields<LockedRockProgressPanel>& fields) {
  fields.Field("TitleText", &LockedRockProgressPanel::TitleText)
      .Field("RockHolder", &LockedRockProgressPanel::RockHolder)
      .Field("ContinueButton", &LockedRockProgressPanel::ContinueButton)
      .Field("RockSelectionButton", &LockedRockProgressPanel::RockSelectionButton)
      .Field("HomeButton", &LockedRockProgressPanel::HomeButton)
      .Operation("ContinueClicked", &LockedRockProgressPanel::ContinueClicked)
      .Operation("ContinueAfterAd", &LockedRockProgressPanel::ContinueAfterAd)
      .Operation("Close", &LockedRockProgressPanel::Close);
}

void LockedRockProgressPanel::Awake() {
  SingletonComponent::Awake();
  Prepare();
}

// Brings the panel to its starting look, and runs from Awake as well as from each Show. Only the
// lookup by name is limited to once, by bound_; the scales, the message and the home button are
// set again each time, so a panel that ended on the unlocked message starts over with the locked
// one.
void LockedRockProgressPanel::Prepare() {
  if (!bound_) Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  bound_ = true;
  Shrink(TitleText.Get());
  Shrink(RockHolder.Get());
  Shrink(ContinueButton.Get());
  if (Engine::Text* message = Message()) message->SetText(LockedMessage);
  if (Engine::Object* home = HomeButton.Get())
    home->SetActive(Kelvorin::SDK::RemoteConfigHelper::GetInt("PlayContinueMode", 0) == 2);
}

void LockedRockProgressPanel::Show(const std::shared_ptr<RockData>& target,
                                   std::shared_ptr<ThemedRockCollection> collection,
                                   std::function<void()> continuation) {
  // Replaces a continuation that has not run yet; the earlier one is dropped without being called.
  onContinue = std::move(continuation);
  GetObject().SetActive(true);
  Prepare();
  if (Engine::Button* button = ContinueButton.Get()) {
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener(this, &LockedRockProgressPanel::ContinueClicked);
  }
  if (Engine::Text* title = TitleText.Get())
    title->SetText(collection ? UiTexts::Get(collection->DisplayName) : std::string());
  if (CollectionRockButton* rock = RockSelectionButton.Get(); rock && target) rock->Initialize(target, collection);
  // Ends a Reveal left from an earlier Show, which would otherwise go on growing parts and moving
  // the bar alongside the new one.
  StopAllRoutines();
  StartRoutine(Reveal(std::move(collection)));
}

// The collection is taken by value so that the routine shares ownership of it across its waits.
// The handles are tested again after waiting, because the objects may be gone by then.
Engine::Routine LockedRockProgressPanel::Reveal(std::shared_ptr<ThemedRockCollection> collection) {
  const Engine::Handle<CollectionRockButton> rock = RockSelectionButton;
  if (rock) {
    rock->ActivateLockedIcon();
    // The bar starts at the value from before this painting, or at 0 without a collection, so that
    // MoveProgress below has a distance to cover.
    if (LockedRockButtonProgress* progress = rock->LockingProgress.Get())
      progress->SetProgress(collection ? collection->GetPrevUnlockingProgress() : 0.0F);
  }
  Grow(TitleText.Get(), 1);
  co_await Engine::WaitForSeconds{0.1F};
  Grow(RockHolder.Get(), 1.35F);
  co_await Engine::WaitForSeconds{0.1F};
  Grow(ContinueButton.Get(), 1);
  // The parts start at about 0, 0.1 and 0.2 s and each grows for 0.5 s, so the last settles near
  // 0.7 s and the bar starts moving near 0.8 s.
  co_await Engine::WaitForSeconds{0.6F};
  if (!rock || !collection) co_return;
  if (LockedRockButtonProgress* progress = rock->LockingProgress.Get())
    co_await progress->MoveProgress(collection->GetUnlockingProgress());
  // Only a collection completed by this very painting opens here; one above 1 was opened before.
  if (!rock || collection->GetUnlockingProgress() != 1.0F) co_return;
  co_await ShowUnlockingAnimation::Step(rock->IconDefault, rock->IconLocked, rock->RockUnlockFX);
  // The rock is open now: the message stops asking for what has been done.
  if (Engine::Text* message = Message()) {
    message->SetText(UnlockedMessage);
    // Back to zero first, so that the new wording grows in like the other parts.
    message->GetTransform().SetLocalScale(Engine::Vector3(0));
    Grow(message, 1);
  }
}

Engine::Text* LockedRockProgressPanel::Message() const {
  // Looked up by name on each call, and may be null; callers test the result.
  return Kelvorin::Extended::Common::Extensions::FindNameChildComponent<Engine::Text>(GetObject(), "Message");
}

void LockedRockProgressPanel::ContinueClicked() {
  // The ad may end after this panel is gone, so the callback holds a handle and does nothing once
  // it is empty.
  const Engine::Handle<LockedRockProgressPanel> self(this);
  const auto done = [self] {
    if (self) self->ContinueAfterAd();
  };
  AdManager* ads = AdManager::Instance();
  // The same callback serves all three outcomes, so the player moves on however the ad ends. A
  // false result means that no ad took over, and the step is made directly.
  if (!ads || !ads->ShowIfAvailable(AdFlow::OpenGallery, done, done, done)) ContinueAfterAd();
}

void LockedRockProgressPanel::ContinueAfterAd() {
  // Taken first: the continuation may show this panel again with a new one.
  std::function<void()> continuation = std::move(onContinue);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly. A
  // second call then finds nothing to run unless Show has stored a new continuation.
  onContinue = {};
  GetObject().SetActive(false);
  if (continuation) continuation();
}

void LockedRockProgressPanel::Close() {
  onContinue = {};
  GetObject().SetActive(false);
}

}  // namespace Tessary
