/*
 * Runs the background list of the painting screen: opening, scrolling, naming and choosing.
 * Showing the palette fills the list once and starts OpenCR, which a frame later sets ready and
 * scrolls to startBG. Until then ChangeBackgroundButton drops taps. A tap on a selectable button
 * goes on to SetBackground, which changes the current painting, while scrolling only updates the
 * name label.
 */
#include "ui/legacy/background_palette.h"

#include <fmt/format.h>

#include "data/catalogue/legacy_elements.h"
#include "data/paintings/plonket_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_snap.h"
#include "foundation/legacy/extension_methods.h"
#include "foundation/legacy/game_utils_scene.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/element_name_panel.h"
#include "ui/palette/hider.h"

namespace Tessary {
namespace {

// A button without an element counts as not selectable, just like one whose element is locked in
// the album.
bool Selectable(const CreateElementButton& button) {
  const auto& element = button.Element();
  return element && !element->IsLockedInAlbum();
}

// The handle is cleared even when the copy is already gone, so calling this twice does no harm.
void DestroyClone(Engine::Handle<Engine::Object>& clone) {
  if (Engine::Object* copy = clone.Get()) GameUtils::SafeDestroy(*copy);
  clone = nullptr;
}

}  // namespace

void BackgroundPalette::Describe(Engine::Fields<BackgroundPalette>& fields) {
  fields.Field("startBG", &BackgroundPalette::startBG)
      .Field("OnboardingBackgroundClone", &BackgroundPalette::OnboardingBackgroundClone)
      .Property<bool>("IsActive", &BackgroundPalette::IsActive, &BackgroundPalette::SetIsActive)
      .Operation("SetIsActive", &BackgroundPalette::SetIsActive)
      .Operation("OnScroll", &BackgroundPalette::OnScrollMoved);
}

// References that are already set are kept; only empty ones are searched for by name. The name
// panel and the hider must exist, as both are used right away.
void BackgroundPalette::Awake() {
  Engine::Object& root = GetObject();
  if (!BackgroundScroller) BackgroundScroller = GameUtils::DeepChild<Engine::ScrollSnap>(root, "BackgroundScroller");
  if (!NamePanel) NamePanel = GameUtils::DeepChild<ElementNamePanel>(root, "BackgroundNamePanel");
  if (!BackgroundPanelHider) BackgroundPanelHider = GameUtils::DeepChild<Hider>(root, "BackgroundPanelHider");
  NamePanel->SetIsActive(false);
  BackgroundPanelHider->Hide(true);
}

bool BackgroundPalette::IsActive() const { return GetObject().ActiveInHierarchy(); }

void BackgroundPalette::SetIsActive(bool active) {
  // Cleared on showing as well as on hiding, so a reopened palette refuses taps until OpenCR has
  // run again.
  ready = false;
  GetObject().SetActive(active);
  if (active) {
    FillList();
    StartRoutine(OpenCR());
  } else {
    DestroyClone(OnboardingBackgroundClone);
  }
}

void BackgroundPalette::Refresh(std::shared_ptr<CreateElementBackground> scrollTo) {
  FillList();
  if (scrollTo) StartRoutine(ScrollNextFrameCR(std::move(scrollTo)));
}

void BackgroundPalette::FillList() {
  // Keeps a second showing or Refresh from adding the button and its click listener again. The
  // flag is set only once the template is found, so a failed attempt is repeated at the next call.
  if (filled_) return;
  Engine::ScrollSnap* list = BackgroundScroller.Get();
  CreateElementButton* first = list ? list->GetObject().GetComponentInChildren<CreateElementButton>(true) : nullptr;
  if (!first) {
    Platform::Log::Error(fmt::format("{}: missing the background button template", GetObject().Name()));
    return;
  }
  filled_ = true;
  backgrounds.emplace_back(first);
  // Scene data cannot hand a listener the button tapped, so each button is hooked here.
  if (auto* click = first->GetObject().GetComponent<Engine::Button>()) {
    // The handle is resolved when the tap comes, not now. If it then gives null,
    // ChangeBackgroundButton clears the selection and sets no background.
    Engine::Handle<CreateElementButton> tapped(first);
    click->OnClick.AddListener(*this, [this, tapped] { ChangeBackgroundButton(tapped.Get()); });
  }
}

// Takes the pointer by value, so the routine keeps the background alive across the wait; a
// reference could outlive what it refers to.
Engine::Routine BackgroundPalette::ScrollNextFrameCR(std::shared_ptr<CreateElementBackground> background) {
  co_await Engine::WaitForNextFrame{};
  ScrollToBackground(background, false, true, false);
}

Engine::Routine BackgroundPalette::OpenCR() {
  if (TessaryManager::OnboardingDone()) {
    BackgroundPanelHider->Hide();
  } else {
    BackgroundPanelHider->Show(0.1F);
  }
  NamePanel->Reset();
  co_await Engine::WaitForNextFrame{};
  // Set before the scroll, so taps are accepted from this frame on even when startBG is null and
  // nothing scrolls.
  ready = true;
  ScrollToBackground(startBG, false, true, true);
  co_await Engine::WaitForNextFrame{};
}

// Matches by identity: another element object with equal content would not be found. Entries whose
// button is gone are skipped.
CreateElementButton* BackgroundPalette::ButtonOf(const CreateElementBackground& background) const {
  for (const auto& entry : backgrounds)
    if (CreateElementButton* button = entry.Get(); button && button->Element().get() == &background) return button;
  return nullptr;
}

void BackgroundPalette::ScrollToBackground(const std::shared_ptr<CreateElementBackground>& bg, bool user,
                                           bool instantScroll, bool showName) {
  if (!bg) return;
  // Naming comes before the lock check, so a user who picks a locked background can still see its
  // name although the list stays put and no click sounds. Calls with user false skip the lock
  // check and scroll to locked backgrounds too.
  if (showName) NamePanel->Show(bg, user);
  if (user) {
    if (bg->IsLockedInAlbum()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  }
  CreateElementButton* button = ButtonOf(*bg);
  ExtensionMethods::SnapScrollTo(*BackgroundScroller, button ? &button->GetObject() : nullptr, instantScroll);
}

void BackgroundPalette::ChangeBackgroundButton(CreateElementButton* button) {
  if (!ready) return;
  if (!TessaryManager::OnboardingDone()) {
    DestroyClone(OnboardingBackgroundClone);
    if (FingerPanel* finger = FingerPanel::Instance.Get()) finger->Hide();
  }
  // Visiting every button leaves at most one selected. Tapping a locked one deselects them all,
  // yet the painting keeps the background it had.
  for (const auto& entry : backgrounds)
    if (CreateElementButton* each = entry.Get()) each->SetSelected(each == button && Selectable(*each));
  if (button && Selectable(*button)) SetBackground(button->Background());
}

void BackgroundPalette::SetBackground(const std::shared_ptr<CreateElementBackground>& background) {
  if (!background) return;
  if (PlonketData* painting = TessaryManager::CurrentData()) painting->SetBackground(background.get());
  // Happens even when there is no current painting.
  background->SetUsed(true);
}

void BackgroundPalette::OnScroll() {
  const Engine::ScrollSnap* list = BackgroundScroller.Get();
  if (!list) return;
  const int index = list->Nearest();
  // The list's index is used directly in backgrounds, so both must keep the same order. An index
  // outside the vector is ignored.
  if (index < 0 || index >= static_cast<int>(backgrounds.size())) return;
  CreateElementButton* button = backgrounds[index].Get();
  if (!button) return;
  // The sound depends on what Show returns, so not every scroll movement plays it.
  if (NamePanel->Show(button->Background(), false))
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayLimit("PaletteScroll", 2);
}

}  // namespace Tessary
