#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class HintButton;

/// Hints in paint by numbers: how many are left, the create area's hint button, the daily free-hint popup and the
/// rewarded videos that earn more. A hint turns and zooms the rock onto the largest unpainted area of the selected
/// number and marks it.
///
/// It is set up once per run of the application, by the launch, and works only when that happened in paint by
/// numbers with the remote "HintsEnabled" on; a later switch of mode does not bring hints back for that run. On its
/// first frame it switches itself off: it has no per-frame work, and its routines run on regardless.
class HintSystemManager : public Kelvorin::SDK::SingletonComponent<HintSystemManager> {
 public:
  /// Remote bool, default true.
  static constexpr const char* RemoteEnableHintsKey = "HintsEnabled";
  /// Remote int, default 5: the hints of a new player. A negative count means unlimited hints.
  static constexpr const char* RemoteStartingCountKey = "HintsStartingCount";
  /// Remote float, hours, default 1: from the first gift check to the first popup.
  static constexpr const char* RemoteFirstTimeHintGiftDelayKey = "FirstTimeHintDelay";
  /// Stored int: the hints left.
  static constexpr const char* HintsRemainingCountKey = "HintsRemaining";
  /// Stored local date-time: when the last daily popup was offered.
  static constexpr const char* LastHintReceivedKey = "LastHintReceived";
  /// Stored local date-time: the first gift check; kept only until the first popup.
  static constexpr const char* FirstHintGiftTimeKey = "FirstHintGiftTime";

  static constexpr int DefaultStartingCount = 5;
  static constexpr float DefaultFirstGiftDelayHours = 1;

  static void Describe(Engine::Fields<HintSystemManager>& fields);

  /// Raised at the start of every hint request that has a number to look for.
  Kelvorin::Extended::Common::Data::PublicEvent<> HintRequested;
  /// Hints left, mirrored in the stored "HintsRemaining".
  int HintsRemaining = 0;

  /// The launch's set-up, once, after the main menu shows. In every mode: binds the popup's buttons, reads the
  /// count (a first run stores the remote starting count) and finds the hint button. In paint by numbers with hints
  /// on it also sets up the button and follows the painting starts and completions, then offers the daily gift.
  /// Otherwise the button goes for the whole run. Returns the gift routine the launch waits for, or none.
  std::optional<Engine::RoutineHandle> Initialize();
  /// Offers the daily free-hint popup when it is due; called by `Initialize` and at each return to the main menu.
  /// The first popup comes "FirstTimeHintDelay" hours after the very first check, later ones at most once a
  /// calendar day. Returns the popup's routine, or none when nothing shows.
  std::optional<Engine::RoutineHandle> TryShowHintGift();

  /// Adds `n` hints (negative takes them), stores the count and refreshes the button.
  void AddHint(int n);
  /// The button's badges: the count while above 0, the video badge at exactly 0.
  void RefreshButton();
  /// The hint button was pressed: with a hint left, focuses the rock on the largest unpainted area of the selected
  /// number and spends one; with none left, offers a rewarded video that earns one. Without a selected number it
  /// does nothing, and spends nothing.
  void HandleHintRequested();
  /// "ButtonClaim" and "CloseBtn" of the popup: one free hint, then the popup closes.
  void SingleHintClaimed();
  /// "ButtonClaimRV" of the popup: three hints for a video. A skipped video keeps the popup open.
  void MultipleHintsClaimed();
  /// The toast for a video that cannot be shown: no connection, or no ad.
  static void ShowRVNotAvailable();

  /// The hint button's object; null before set-up or without one.
  Engine::Object* HintButton() const { return _hintButton ? &ButtonObject() : nullptr; }
  Tessary::HintButton* HintButtonComponent() const { return _hintButton.Get(); }
  /// World position of the hint button's child "FingerPos", or of the button without one; zero without a button.
  Engine::Vector3 HintButtonPosition() const;
  bool HintsEnabled() const { return _hintsEnabled; }
  bool IsInitialized() const { return initialized_; }
  /// Whether the hint button belongs on screen while a painting is open: set up, paint by numbers, and a first
  /// painting already finished or cancelled.
  bool ShouldShowButton() const;

 protected:
  void Start() override;

 private:
  Engine::Object& ButtonObject() const;
  void SetButtonActive(bool active) const;
  void DisableButton();
  void HandlePaintingStarted();
  void HandleCompleteStarting();
  void BindPopupButton(const char* name, void (HintSystemManager::*handler)());
  Engine::Routine ShowPopup();
  Engine::Routine ClaimAndClose(bool rv);
  /// Fades the popup's card to `alpha`; the card takes input only when it ends visible.
  void FadeDialog(float alpha);

  bool _hintsEnabled = false;
  Engine::Handle<Tessary::HintButton> _hintButton;
  Engine::Handle<Engine::RectTransform> popup;
  Engine::Handle<Engine::CanvasGroup> dialogCanvasGroup;
  bool initialized_ = false;
  bool claiming_ = false;
};

}  // namespace Tessary
