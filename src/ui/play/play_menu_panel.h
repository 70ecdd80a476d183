#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class Button;
class CanvasGroup;
class Object;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class PlayAreaRockButton;
class RockData;
struct PlayAreaRockButtonInitData;

/// The play menu: the controls around a finished painting in its two layouts, the continue panel and the share
/// panel. Every button ends in a request to another part of the game: the share panel, the game controller, the
/// mode managers, or the menu's regular rock choice (through an interstitial, and after a painting in
/// paint-by-numbers optionally through the locked rock's progress).
///
/// Its buttons are found by name anywhere below it: "ShareButton", "EditButton", "RepaintButton", "ContinueButton",
/// "PBNButton" and "FreePaintButton", with the canvas groups "ButtonsPanel" that hold share, edit and repaint. The
/// repaint confirmation is the interface root's `RepaintPopup`, whose "ButtonYes" confirms.
class PlayMenuPanel : public Engine::ComponentOf<PlayMenuPanel> {
 public:
  enum class ContinueModeType { ContinuePanel = 0, ContinueWithRocksPanel = 1 };
  template <class... Args>
  using PublicEvent = Kelvorin::Extended::Common::Data::PublicEvent<Args...>;

  static constexpr std::string_view RemoteContinueTypeKey = "PlayContinuePanelType";

  static void Describe(Engine::Fields<PlayMenuPanel>& fields);

  Engine::Handle<Engine::RectTransform> ContinuePanel;
  Engine::Handle<Engine::RectTransform> SharePanel;
  Engine::Handle<Engine::RectTransform> RockSuggestionsPanel;
  /// Authored; the remote value replaces it outside the content tool.
  ContinueModeType ContinuePanelType = ContinueModeType::ContinuePanel;

  PublicEvent<> ContinueRequested;
  PublicEvent<> RepaintRequested;
  PublicEvent<> EditRequested;
  /// A suggested or next rock was chosen and handed to the menu's rock choice.
  PublicEvent<std::shared_ptr<RockData>> NextRockRequested;

  /// The groups and buttons found by `Initialize`, in hierarchy order.
  const std::vector<Engine::Handle<Engine::CanvasGroup>>& ButtonsPanels() const { return buttonsPanels_; }
  const std::vector<Engine::Handle<Engine::Button>>& ShareButtons() const { return shareButtons_; }
  const std::vector<Engine::Handle<Engine::Button>>& EditButtons() const { return editButtons_; }
  const std::vector<Engine::Handle<Engine::Button>>& RepaintButtons() const { return repaintButtons_; }
  const std::vector<Engine::Handle<Engine::Button>>& ContinueButtons() const { return continueButtons_; }
  const std::vector<Engine::Handle<Engine::Button>>& PbnButtons() const { return pbnButtons_; }
  const std::vector<Engine::Handle<Engine::Button>>& FreePaintButtons() const { return freePaintButtons_; }
  const std::vector<Engine::Handle<PlayAreaRockButton>>& RockButtons() const { return rockButtons; }

  /// The repaint confirmation, held by the interface root.
  static Engine::Object* RepaintPopup();

  /// Binds the menu: its fields, the suggestion strip's type, the suggestion buttons, the named buttons (their
  /// authored listeners switched off, the menu's handler added) and the repaint confirmation.
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  /// Hides the share layout and the suggestions, shows the continue layout, and fills the suggestions when the
  /// strip is on.
  void ActivateContinuePanel(bool showShareAndRepaint);
  /// Hides the continue layout and shows the share layout.
  void ActivateSharePanel(bool showShareAndRepaint);
  /// Shows or hides every edit button; the mode managers and the temporary free paint switch call it.
  void SetEditButtonActive(bool active);

  void ShareImage();
  void HomeClicked() { ReturnToMenu(); }
  /// Button click, back to the collection menu through the gallery interstitial, then `ContinueRequested`.
  void ReturnToMenu();

  void HandleShareButtonPressed();
  void HandleEditButtonPressed();
  void HandleRepaintButtonPressed();
  void HandleRepaintedConfirmed();
  void HandlePbnButtonPressed();
  void HandleFreePaintButtonPressed();
  /// Switches this rock to free paint for the coming painting and reopens the selection (or a gift's rock) in it.
  void StartFreePaint();
  /// Back to the menu, or first the locked rock's progress after a paint-by-numbers painting that is no repaint,
  /// as the remote "PlayContinueMode" says.
  void HandleContinueButtonPressed();
  /// Where the progress panel's continue leads: the next unpainted, unlocked rock of the collection or the menu.
  void OnContinue();

  /// At most three suggestions: the rock unlocked by this painting, two of its own collection and the rest from
  /// others, drawn at random without repeats.
  static std::vector<PlayAreaRockButtonInitData> GenerateRockButtonData();
  /// Hides the rock and the menu behind the busy overlay, lets the suggestion interstitial play, then chooses `rock`
  /// on the menu's regular road. When that road ends without a painting (the mode popup was cancelled), the menu
  /// shows again.
  static Engine::Routine RunSelectionAfterAd(std::shared_ptr<RockData> rock);
  /// `RunSelectionAfterAd` on the shared routine host, so that it outlives the menu it hides.
  static void StartSelectionAfterAd(std::shared_ptr<RockData> rock);
  /// The remote "PlayContinuePanelType"; the authored type inside the content tool.
  ContinueModeType DetermineContinuePanelType() const;

 private:
  void ShowModeButtons(bool showShareAndRepaint);
  void ShowButtonsPanels(bool visible);
  void FillSuggestions();
  static void PlayClick();
  static void SendWithRock(std::string_view name);

  std::vector<Engine::Handle<Engine::CanvasGroup>> buttonsPanels_;
  std::vector<Engine::Handle<Engine::Button>> shareButtons_;
  std::vector<Engine::Handle<Engine::Button>> editButtons_;
  std::vector<Engine::Handle<Engine::Button>> repaintButtons_;
  std::vector<Engine::Handle<Engine::Button>> continueButtons_;
  std::vector<Engine::Handle<Engine::Button>> pbnButtons_;
  std::vector<Engine::Handle<Engine::Button>> freePaintButtons_;
  std::vector<Engine::Handle<PlayAreaRockButton>> rockButtons;
  Engine::Handle<Engine::Button> confirmRepaintButton;
  bool initialized_ = false;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::PlayMenuPanel::ContinueModeType> {
  using E = Tessary::PlayMenuPanel::ContinueModeType;
  static constexpr std::pair<E, const char*> Table[] = {{E::ContinuePanel, "ContinuePanel"},
                                                        {E::ContinueWithRocksPanel, "ContinueWithRocksPanel"}};
};
