/*
 * Reveals newly painted icons and newly unlocked rocks in the main menu. Events fill two queues:
 * captured icons go to `_iconTargets`, lock changes to `_unlockedTargets`. When the menu shows and
 * icons are waiting, one routine blocks the menu's input, shows the earlier icons at once, scrolls
 * to the last and pops it, then plays lock progress and unlocking. Buttons are held through
 * handles and checked again after waits, since they may be gone by then.
 */
#include "game/collections/rock_button_icon_manager.h"

#include <algorithm>
#include <cmath>

#include "data/library/rock_create_state.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/ease_serializer.h"
#include "game/audio/audio_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/tessary_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/locked_rock_button_progress.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/menu/scroll_placement.h"
#include "ui/menu/show_unlocking_animation.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

RockCollectionMenu* MainMenu() {
  TessaryUI* ui = TessaryUI::Instance();
  return ui ? ui->RockCollectionMenu.Get() : nullptr;
}

CollectionRockButton* FindButton(const std::shared_ptr<RockData>& rock) {
  RockCollectionMenu* menu = MainMenu();
  return menu && rock ? menu->FindButton(*rock) : nullptr;
}

void SetMenuInteractable(bool interactable) {
  if (RockCollectionMenu* menu = MainMenu())
    if (Engine::CanvasGroup* group = menu->CanvasGroup.Get()) group->SetInteractable(interactable);
}

// Judges by what the button displays, which can still be the lock after the rock's own state has
// changed.
bool ShowsLock(const CollectionRockButton& button) {
  const Engine::Image* lock = button.IconLocked.Get();
  return lock && lock->GetObject().ActiveSelf();
}

}  // namespace

void ScrollAnimationData::Describe(Engine::RecordFields<ScrollAnimationData>& fields) {
  fields.Field("Duration", &ScrollAnimationData::Duration).Field("Ease", &ScrollAnimationData::Ease);
}

void ScaleIconAnimationData::Describe(Engine::RecordFields<ScaleIconAnimationData>& fields) {
  fields.Field("ScaleUpDuration", &ScaleIconAnimationData::ScaleUpDuration)
      .Field("ScaleUpEase", &ScaleIconAnimationData::ScaleUpEase);
}

void RockButtonIconManager::Describe(Engine::Fields<RockButtonIconManager>& fields) {
  fields.Field("AudioClipName", &RockButtonIconManager::AudioClipName)
      .Field("LastItemPositionOffset", &RockButtonIconManager::LastItemPositionOffset)
      .Field("ScrollAnimation", &RockButtonIconManager::ScrollAnimation)
      .Field("ScaleAnimation", &RockButtonIconManager::ScaleAnimation)
      .Operation("ForceIconShow", &RockButtonIconManager::ForceIconShow);
}

// The menu, the game and the collection manager should exist by now: one that is absent is skipped
// and not tried again.
void RockButtonIconManager::Start() {
  if (RockCollectionMenu* menu = MainMenu()) {
    menu->Showing.AddListener(this, &RockButtonIconManager::HandleMainMenuShowing);
    menu->Hiding.AddListener(*this, [] { HandleMainMenuHiding(); });
  }
  if (TessaryManager* game = TessaryManager::Instance())
    game->IconCaptured.AddListener(this, &RockButtonIconManager::HandleIconCaptured);
  if (RockCollectionManager* collections = RockCollectionManager::Instance()) {
    if (collections->IsInitialized())
      RegisterLockHandlers();
    else
      collections->Initialized.AddListener(this, &RockButtonIconManager::RegisterLockHandlers);
  }
}

void RockButtonIconManager::OnDestroy() {
  if (RockCollectionMenu* menu = MainMenu()) {
    menu->Showing.RemoveListener(this, &RockButtonIconManager::HandleMainMenuShowing);
    // The `Hiding` listener is a lambda, so it is removed by its owner rather than by naming a
    // method.
    menu->Hiding.RemoveListener(*this);
  }
  if (TessaryManager* game = TessaryManager::Instance())
    game->IconCaptured.RemoveListener(this, &RockButtonIconManager::HandleIconCaptured);
  if (RockCollectionManager* collections = RockCollectionManager::Instance())
    collections->Initialized.RemoveListener(this, &RockButtonIconManager::RegisterLockHandlers);
  // The rocks outlive the scene; their listeners to this manager go with it.
  if (RockCollectionManager* collections = RockCollectionManager::Instance())
    for (const auto& collection : collections->Collections())
      if (collection)
        for (const auto& rock : collection->Rocks())
          if (rock) rock->LockStateChanged.RemoveListener(*this);
}

void RockButtonIconManager::RegisterLockHandlers() {
  RockCollectionManager* collections = RockCollectionManager::Instance();
  // The collections are built once; a second `Initialized` must not double the listeners.
  if (!collections || lockHandlersRegistered_) return;
  lockHandlersRegistered_ = true;
  for (const auto& collection : collections->Collections()) {
    if (!collection) continue;
    for (const auto& rock : collection->Rocks()) {
      if (!rock) continue;
      // The listener holds its rock weakly; a shared pointer stored in the rock's own event would
      // keep the rock alive through itself.
      const std::weak_ptr<RockData> sender = rock;
      rock->LockStateChanged.AddListener(*this, [this, sender](RockLockChanged change) {
        if (const auto rock = sender.lock()) HandleLockStateChanged(rock, change);
      });
    }
  }
}

void RockButtonIconManager::HandleLockStateChanged(const std::shared_ptr<RockData>& sender,
                                                   const RockLockChanged& change) {
  // Order matters: the last entry is the one whose unlocking is animated.
  if (sender && change.LockState != RockLockState::Locked) _unlockedTargets.push_back(sender);
}

void RockButtonIconManager::HandleIconCaptured() {
  const auto& selection = RockCollectionManager::CurrentSelection();
  if (!selection || !selection->Rock) return;
  const std::string& id = selection->Rock->PrefabId();
  // Compared by prefab id, so two `RockData` objects with the same id count as one target.
  const bool known = std::any_of(_iconTargets.begin(), _iconTargets.end(),
                                 [&id](const std::shared_ptr<RockData>& rock) { return rock->PrefabId() == id; });
  if (!known) _iconTargets.push_back(selection->Rock);
}

void RockButtonIconManager::ForceIconShow() {
  const auto& selection = RockCollectionManager::CurrentSelection();
  // Queues without the duplicate check of a capture; the icon is revealed when the menu next
  // shows.
  if (selection && selection->Rock) _iconTargets.push_back(selection->Rock);
}

// Matches the same object, not the prefab id, and takes out one entry; false means it was not
// queued.
bool RockButtonIconManager::RemoveTargets(const std::shared_ptr<RockData>& rock) {
  const auto found = std::find(_iconTargets.begin(), _iconTargets.end(), rock);
  if (found == _iconTargets.end()) return false;
  _iconTargets.erase(found);
  return true;
}

void RockButtonIconManager::HandleMainMenuShowing() {
  if (_iconTargets.empty() || revealing_) return;
  // Input goes off here and not inside the routine, which waits a frame before its first step.
  SetMenuInteractable(false);
  revealing_ = true;
  StartRoutine(ShowPaintedIcons());
}

// Turns off unlock effects that are still active, so that they are not there when the menu shows
// again.
void RockButtonIconManager::HandleMainMenuHiding() {
  if (RockCollectionMenu* menu = MainMenu())
    for (CollectionRockButton* button : menu->AllButtons())
      if (Engine::RectTransform* effect = button->RockUnlockFX.Get()) effect->GetObject().SetActive(false);
}

Engine::Routine RockButtonIconManager::ShowPaintedIcons() {
  co_await Engine::WaitForNextFrame{};
  // Holds the reveal back while a popup is up; without a `TessaryUI` the wait ends at once.
  co_await Engine::WaitWhile{[] {
    const TessaryUI* ui = TessaryUI::Instance();
    return ui && ui->IsAnyPopupActive();
  }};

  // Every target but the last shows its icon at once; one layout pass then settles the menu for the scroll.
  while (_iconTargets.size() > 1) {
    // Copied before the erase, which would leave a reference to the front element dangling.
    const std::shared_ptr<RockData> rock = _iconTargets.front();
    _iconTargets.erase(_iconTargets.begin());
    if (CollectionRockButton* button = FindButton(rock)) button->ActivatePaintedIcon();
  }
  if (RockCollectionMenu* menu = MainMenu())
    if (Engine::RectTransform* content = menu->ScrollPanel.Content.Get()) Engine::ForceRebuildLayoutImmediate(*content);
  if (_iconTargets.empty()) {
    FinishReveal();
    co_return;
  }
  const std::shared_ptr<RockData> revealRock = _iconTargets.front();
  _iconTargets.erase(_iconTargets.begin());
  const Engine::Handle<CollectionRockButton> button(FindButton(revealRock));
  if (!button) {
    FinishReveal();
    co_return;
  }

  const std::shared_ptr<ThemedRockCollection> collection = button->Collection;
  const std::shared_ptr<RockData> locked = collection ? collection->GetLockTarget() : nullptr;
  const Engine::Handle<CollectionRockButton> lockedButton(FindButton(locked));
  const Engine::Handle<LockedRockButtonProgress> progress =
      lockedButton ? lockedButton->LockingProgress : Engine::Handle<LockedRockButtonProgress>();

  // A quiet reveal plays no progress or unlocking animation. A rock for which
  // `CheckCreateDoneAtLeastOnce` is false is quiet in each mode; otherwise it takes both a
  // non-zero `PlayContinueMode` and paint by numbers.
  const bool quiet = !RockCreateState::CheckCreateDoneAtLeastOnce(revealRock->PrefabId()) ||
                     (Kelvorin::SDK::RemoteConfigHelper::GetInt("PlayContinueMode", 0) != 0 &&
                      TessaryManager::GameMode() == GameMode::PaintByNumbers);
  // The locked button gets its progress in one step here. A quiet reveal does not clear
  // `_unlockedTargets`, so entries that have a button wait for a later reveal.
  if (quiet && lockedButton) {
    if (progress && collection) progress->SetProgress(collection->GetUnlockingProgress());
    lockedButton->ActivateIcon();
  }

  co_await ScrollAndPop(button);

  if (!quiet) {
    if (progress && collection && ShouldPlayAnimation(locked))
      co_await progress->MoveProgress(collection->GetUnlockingProgress());
    if (!_unlockedTargets.empty()) {
      co_await UpdateLockedRockGraphics(collection);
      _unlockedTargets.clear();
    }
  }
  // The shown collection is left out because its progress was dealt with above.
  SetProgressOnOtherLocked(collection.get());
  FinishReveal();
}

// Each exit of `ShowPaintedIcons` after its waits must come through here; otherwise the menu stays
// without input and `revealing_` blocks later reveals.
void RockButtonIconManager::FinishReveal() {
  // An unlock target without a button in the menu can never be shown.
  std::erase_if(_unlockedTargets, [](const std::shared_ptr<RockData>& rock) { return !FindButton(rock); });
  SetMenuInteractable(true);
  revealing_ = false;
}

Engine::Routine RockButtonIconManager::ScrollAndPop(Engine::Handle<CollectionRockButton> button) {
  // The button must be live when this routine starts, as it is dereferenced before the first
  // check.
  co_await ScrollTo(*button);
  if (!button) co_return;
  co_await ActivateIcon(button, [button] {
    if (button) button->ActivatePaintedIcon();
  });
  co_await Engine::WaitForSeconds{0.1F};
  // Set a second time, so the painted icon holds even if something switched the button's icon
  // during the pop.
  if (button) button->ActivatePaintedIcon();
}

Engine::Routine RockButtonIconManager::UpdateLockedRockGraphics(std::shared_ptr<ThemedRockCollection> shownCollection) {
  if (_unlockedTargets.empty()) co_return;
  // When the last target belongs to the collection just scrolled to, no second scroll is made.
  if (CollectionRockButton* last = FindButton(_unlockedTargets.back()))
    if (last->Collection != shownCollection) co_await ScrollTo(*last);

  // Every target before the last opens at once; the last plays the unlocking.
  std::vector<std::shared_ptr<RockData>> targets = _unlockedTargets;
  // With three targets, 0 and 1 open here and 2 is left for the animation; a button that no longer
  // shows its lock is not touched.
  for (std::size_t i = 0; i + 1 < targets.size(); ++i)
    if (CollectionRockButton* button = FindButton(targets[i]); button && ShowsLock(*button))
      button->ActivateDefaultIcon();

  const Engine::Handle<CollectionRockButton> unlock(FindButton(targets.back()));
  if (!unlock || !ShowsLock(*unlock)) co_return;
  // The bar fills completely before the lock opens, and the wait is why `unlock` is checked again
  // below.
  if (LockedRockButtonProgress* progress = unlock->LockingProgress.Get()) co_await progress->MoveProgress(1);
  if (!unlock) co_return;
  co_await ShowUnlockingAnimation::Step(unlock->IconDefault, unlock->IconLocked, unlock->RockUnlockFX);
  // Leaves the button in its plain unlocked state once the animation is over.
  if (unlock) unlock->ActivateDefaultIcon();
}

void RockButtonIconManager::SetProgressOnOtherLocked(const ThemedRockCollection* shownCollection) {
  const RockCollectionManager* collections = RockCollectionManager::Instance();
  if (!collections) return;
  for (const auto& collection : collections->Collections()) {
    if (!collection || collection.get() == shownCollection) continue;
    const float progress = collection->GetUnlockingProgress();
    const std::shared_ptr<RockData> target = collection->GetLockTarget();
    // Progress above 0.99 counts as complete, so a collection at 0.995 keeps what its button
    // shows.
    if (progress > 0.99F || !target) continue;
    if (CollectionRockButton* button = FindButton(target))
      if (LockedRockButtonProgress* widget = button->LockingProgress.Get()) widget->SetProgress(progress);
  }
}

// Finds the content's y that brings the button's panel into view. For a view of 1000, content of
// 5000 and a panel at y -2000, the result is 2000. If that panel is 1400 high and the button lies
// at -600 in it, `extra` adds 400, giving 2400, so the panel's lower part shows. The upper limit
// here is 5000 - 1000 = 4000.
float RockButtonIconManager::CalculatePositionY(const CollectionRockButton& button) {
  const RockCollectionMenu* menu = MainMenu();
  const auto* panel = button.GetComponentInParent<RockCollectionPanel>();
  if (!menu || !panel) return 0;
  const Engine::RectTransform& viewport = menu->ScrollPanel.Viewport.Required();
  Engine::RectTransform& content = menu->ScrollPanel.Content.Required();
  // Placed on a settled layout: panels shown or hidden since the last frame count.
  Engine::ForceRebuildLayoutImmediate(content);
  // The reference cast throws `std::bad_cast` if the panel's transform is not a `RectTransform`.
  const auto& panelRect = dynamic_cast<const Engine::RectTransform&>(panel->GetTransform());
  const float viewHeight = viewport.Rect().height;
  const float contentHeight = content.Rect().height;
  const float panelHeight = panelRect.Rect().height;
  const float buttonY = panelRect.InverseTransformPoint(button.GetTransform().Position()).y;
  const float extra = viewHeight < panelHeight && buttonY < -10 ? panelHeight - viewHeight : 0.0F;
  // Not std::clamp: a content shorter than the viewport gives a range whose top is below its bottom.
  return std::max(0.0F, std::min(extra - panelRect.AnchoredPosition().y, contentHeight - viewHeight));
}

void RockButtonIconManager::SetScrollRectPosition(float y) {
  RockCollectionMenu* menu = MainMenu();
  if (!menu) return;
  Engine::RectTransform& content = menu->ScrollPanel.Content.Required();
  content.SetAnchoredPosition({content.AnchoredPosition().x, y});
  // Motion left in the scroll rect could otherwise carry the content on from the position just
  // set.
  if (Engine::ScrollRect* scroll = menu->ScrollPanel.Root.Get()) scroll->StopMovement();
}

// Both ends of the scroll are worked out before the routine is created and passed as plain
// numbers, so the button need not outlive this call. The caller awaits the returned handle.
Engine::RoutineHandle RockButtonIconManager::ScrollTo(CollectionRockButton& button) {
  RockCollectionMenu* menu = MainMenu();
  const Engine::RectTransform* content = menu ? menu->ScrollPanel.Content.Get() : nullptr;
  const float start = content ? content->AnchoredPosition().y : 0.0F;
  return StartRoutine(ScrollToSelectedPanel(start, CalculatePositionY(button)));
}

Engine::Routine RockButtonIconManager::ScrollToSelectedPanel(float start, float end) {
  // A move of less than 10 units is not worth a scroll: from 100 to 109 returns at once, from 100
  // to 110 scrolls.
  if (std::abs(end - start) < 10) co_return;
  RockCollectionMenu* menu = MainMenu();
  const Engine::Handle<Engine::ScrollRect> scroll =
      menu ? menu->ScrollPanel.Root : Engine::Handle<Engine::ScrollRect>();
  // Disabled during the tween, so that a drag does not compete with it for the content's position.
  if (scroll) scroll->SetEnabled(false);
  // The drag comes back however the motion ends, also when it is cut short.
  Engine::TweenSystem::Main()
      .FromTo<float>([](float y) { SetScrollRectPosition(y); }, start, end, ScrollAnimation.Duration)
      .SetEase(ScrollAnimation.Ease)
      .OnKill([scroll] {
        if (scroll) scroll->SetEnabled(true);
      });
  // Resumes before the tween is over, so the pop overlaps the end of the scroll: with a duration
  // of 1 s it waits 0.9 s.
  co_await Engine::WaitForSeconds{0.9F * ScrollAnimation.Duration};
}

Engine::Routine RockButtonIconManager::ActivateIcon(Engine::Handle<CollectionRockButton> button,
                                                    std::function<void()> iconActivation) {
  if (!button) co_return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioClipName);
  // No wait lies between this call and the zero scale below, so the new icon is not drawn at full
  // size before it pops.
  if (iconActivation) iconActivation();
  const Engine::Handle<Engine::RectTransform> content = button->ContentRoot;
  // Without a content root the sound and the icon change still happen; only the pop is left out.
  if (!content) co_return;
  content->SetLocalScale(Engine::Vector3(0));
  const Engine::Tween pop =
      Engine::TweenSystem::Main()
          .To<Engine::Vector3>([content] { return content ? content->LocalScale() : Engine::Vector3(1); },
                               [content](Engine::Vector3 scale) {
                                 // The content can disappear while the tween runs, so both
                                 // callbacks check the handle on each use.
                                 if (content) content->SetLocalScale(scale);
                               },
                               Engine::Vector3(1), ScaleAnimation.ScaleUpDuration)
          .SetEase(ScaleAnimation.ScaleUpEase);
  // Waits for the tween itself, not a fixed time, so it also returns once the tween stops being
  // active early.
  co_await Engine::WaitWhile{[pop] { return pop.IsActive(); }};
}

// A rock in `_unlockedTargets` is excluded because `UpdateLockedRockGraphics` handles its button,
// and partial progress would play first.
bool RockButtonIconManager::ShouldPlayAnimation(const std::shared_ptr<RockData>& rock) const {
  return rock && rock->IsLocked() &&
         std::find(_unlockedTargets.begin(), _unlockedTargets.end(), rock) == _unlockedTargets.end();
}

float RockButtonIconManager::CalculateTargetOffset(const Engine::Transform& panel) const {
  const RockCollectionMenu* menu = MainMenu();
  // The check for an empty list must come before `back()`, which needs at least one panel.
  if (!menu || menu->Panels().empty()) return 0;
  // Compared by address: the offset goes to the menu's last panel, and another panel gets 0.
  return &menu->Panels().back()->GetTransform() == &panel ? CalculateIconScrollOffset::Perform(LastItemPositionOffset)
                                                          : 0.0F;
}

}  // namespace Tessary
