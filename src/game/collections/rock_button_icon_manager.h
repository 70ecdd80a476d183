#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"
#include "engine/tween/ease.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

class CollectionRockButton;
class RockData;
class ThemedRockCollection;
struct RockLockChanged;

/// The animated scroll of the collection menu to a rock's panel.
struct ScrollAnimationData {
  /// Seconds.
  float Duration = 1;
  Engine::Ease Ease = Engine::Ease::InOutBack;

  static void Describe(Engine::RecordFields<ScrollAnimationData>& fields);
};

/// The pop of a rock button's icon: its content scales up from nothing.
struct ScaleIconAnimationData {
  /// Seconds.
  float ScaleUpDuration = 0.75F;
  Engine::Ease ScaleUpEase = Engine::Ease::OutBack;

  static void Describe(Engine::RecordFields<ScaleIconAnimationData>& fields);
};

/// Reveals, when the collection menu comes back, what changed while it was away. It remembers every rock whose
/// icon was captured (each rock opened, painted or saved) and every rock that became unlocked; the next time the
/// menu shows it scrolls to the last rock painted, pops its new icon in with a sound, advances its collection's
/// unlock progress and, when a locked rock opened, scrolls there and plays its unlocking. The menu takes no input
/// while this runs. Hiding the menu switches every unlock effect off.
///
/// It also owns the animated and the instant scroll of the menu to a rock button.
class RockButtonIconManager : public Kelvorin::SDK::SingletonComponent<RockButtonIconManager> {
 public:
  static void Describe(Engine::Fields<RockButtonIconManager>& fields);

  /// The sound effect of an icon popping in; scene data.
  std::string AudioClipName;
  /// Base offset of the correction for the menu's last panel; `CalculateTargetOffset` reads it.
  float LastItemPositionOffset = 300;
  ScrollAnimationData ScrollAnimation;
  /// Also the pop of the unlocking animation.
  ScaleIconAnimationData ScaleAnimation;

  /// Rocks whose new icon waits to be revealed, in capture order, each rock once.
  const std::vector<std::shared_ptr<RockData>>& IconTargets() const { return _iconTargets; }
  /// Rocks that became unlocked and whose unlocking has not been shown yet.
  const std::vector<std::shared_ptr<RockData>>& UnlockedTargets() const { return _unlockedTargets; }
  /// Whether a reveal is under way.
  bool IsRevealing() const { return revealing_; }

  /// Listens to the lock state of every rock of every collection the collection manager holds.
  void RegisterLockHandlers();
  /// A rock whose new state is not locked becomes an unlock target.
  void HandleLockStateChanged(const std::shared_ptr<RockData>& sender, const RockLockChanged& change);
  /// The current selection's rock becomes an icon target, unless it is one already; nothing without a selection.
  void HandleIconCaptured();
  /// Appends the current selection's rock to the icon targets even when it is there already.
  void ForceIconShow();
  /// Takes the rock out of the icon targets; true when it was there.
  bool RemoveTargets(const std::shared_ptr<RockData>& rock);

  /// With icon targets waiting: the menu stops taking input and the reveal starts.
  void HandleMainMenuShowing();
  /// Hides the unlock effect of every menu button.
  static void HandleMainMenuHiding();
  /// The reveal sequence.
  Engine::Routine ShowPaintedIcons();

  /// The menu content's anchored y that brings the button's panel into view: the panel's top at the viewport's
  /// top, or, for a panel taller than the viewport and a button below its first row, the panel's bottom at the
  /// viewport's bottom. Kept within the content's scroll range.
  static float CalculatePositionY(const CollectionRockButton& button);
  /// Sets the menu content's anchored y and stops the scroll.
  static void SetScrollRectPosition(float y);
  /// Starts the animated scroll from where the content is to the button's place and answers its handle.
  Engine::RoutineHandle ScrollTo(CollectionRockButton& button);
  /// The animated scroll. Ends at once for a way shorter than 10; otherwise the scroll view takes no drag while the
  /// content moves, and the routine ends a little before the motion settles (at 0.9 of its time).
  Engine::Routine ScrollToSelectedPanel(float start, float end);
  /// The icon pop: the sound, then `iconActivation`, then the button's content scales up from nothing.
  Engine::Routine ActivateIcon(Engine::Handle<CollectionRockButton> button, std::function<void()> iconActivation);
  /// True when the rock exists, is locked and has not been unlocked since the last reveal.
  bool ShouldPlayAnimation(const std::shared_ptr<RockData>& rock) const;
  /// The correction for the menu's last panel; 0 for any other.
  float CalculateTargetOffset(const Engine::Transform& panel) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine ScrollAndPop(Engine::Handle<CollectionRockButton> button);
  Engine::Routine UpdateLockedRockGraphics(std::shared_ptr<ThemedRockCollection> shownCollection);
  static void SetProgressOnOtherLocked(const ThemedRockCollection* shownCollection);
  void FinishReveal();

  std::vector<std::shared_ptr<RockData>> _unlockedTargets;
  std::vector<std::shared_ptr<RockData>> _iconTargets;
  bool lockHandlersRegistered_ = false;
  bool revealing_ = false;
};

}  // namespace Tessary
