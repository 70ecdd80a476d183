/*
 * Builds, numbers and tears down the row of number buttons for the current painter's indexed
 * colours. `Refresh` fills `_buttons`, raises `GeneratedButtons`, sets up the header and the row,
 * and a second later `SelectFirstNumber` clicks the first enabled button, whose listener calls
 * `HandleButtonSelected`. `_buttons` doubles as the built state: `Refresh` builds when it is empty
 * and `Dispose` acts when it is not. Buttons are pushed in colour order, so a button's position in
 * the list equals its `Index()`, and callers pass that index to `FindNextEnabledButton`.
 */
#include "ui/create/indexed_coloring_create_panel.h"

#include <string>
#include <vector>

#include "data/catalogue/create_element_plonket_color.h"
#include "data/catalogue/plonket_create_data.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_delays.h"
#include "foundation/logging/null_guards.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_numbers.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_color_button.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::SDK::RemoteConfigHelper;

namespace {

/// The numbers written on the rock on screen; none without a rock.
RockNumbers* NumbersOnRock() {
  Engine::Object* rock = TessaryManager::CurrentRock().Get();
  return rock ? rock->GetComponent<RockNumbers>() : nullptr;
}

}  // namespace

void IndexedColoringCreatePanel::Describe(Engine::Fields<IndexedColoringCreatePanel>& fields) {
  fields.Field("IndexedColorButton", &IndexedColoringCreatePanel::IndexedColorButton)
      .Field("NextButton", &IndexedColoringCreatePanel::NextButton)
      .Field("GeneratedButtons", &IndexedColoringCreatePanel::GeneratedButtons)
      .Field("DisposedButtons", &IndexedColoringCreatePanel::DisposedButtons)
      .Field("NextButtonShowing", &IndexedColoringCreatePanel::NextButtonShowing)
      .Operation("Refresh", &IndexedColoringCreatePanel::Refresh)
      .Operation("Dispose", &IndexedColoringCreatePanel::Dispose)
      .Operation("ShowNextButton", &IndexedColoringCreatePanel::ShowNextButton);
}

Tessary::IndexedColorButton* IndexedColoringCreatePanel::SelectedButton() const { return selected_.Get(); }

void IndexedColoringCreatePanel::BindFields() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  // Lets `Refresh` and `ShowNextButton` bind on demand when either runs before the create area has
  // called this.
  bound_ = true;
}

// Resets the manager's half of the selection; callers clear `selected_` themselves. The index
// becomes -1 because 0 is the first number.
void IndexedColoringCreatePanel::ClearSelection() {
  PaintByNumbersManager::SelectedColor = nullptr;
  PaintByNumbersManager::SelectedColorIndex = -1;
}

void IndexedColoringCreatePanel::Refresh() {
  // Building twice would append a second set of copies, so a repeated call just hands the present
  // buttons to the listeners again.
  if (HasButtons()) {
    GeneratedButtons.Invoke(_buttons);
    return;
  }
  GetObject().SetActive(true);
  if (!bound_) BindFields();
  Tessary::IndexedColorButton& blueprint =
      *Kelvorin::Extended::Common::Extensions::ThrowIfNull(IndexedColorButton.Get());
  // The template must be inactive before it is copied: the copies then start hidden and are shown
  // once `Initialize` has given them their colour and number.
  blueprint.GetObject().SetActive(false);
  // Read from the template, because a generated button may be grown and moved by its selection at
  // the time its rest position is needed.
  if (blueprint.Content) restPosition_ = blueprint.Content->LocalPosition();
  selected_ = {};
  ClearSelection();

  MeshPainter* painter = TessaryManager::CurrentPainter();
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  if (painter) {
    const std::vector<IndexedColor>& numbers = painter->IndexedColors();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      auto color = catalogue ? catalogue->GetColorByName(numbers[i].ColorId) : nullptr;
      // Raised before the copy is made, so no button without a colour enters the row.
      if (!color) throw Engine::NullError("failed to locate indexed color from data: colorId=" + numbers[i].ColorId);
      Engine::Object& copy = Engine::Object::Instantiate(blueprint.GetObject(), blueprint.GetTransform().Parent());
      auto* button = copy.GetComponent<Tessary::IndexedColorButton>();
      button->Initialize(static_cast<int>(i), std::move(color));
      copy.SetActive(true);
      // The listener keeps a handle rather than the raw pointer and tests it on the click, so a
      // button destroyed meanwhile is skipped.
      const Engine::Handle<Tessary::IndexedColorButton> handle(button);
      button->OnClick().AddListener(*this, [this, handle] {
        if (handle) HandleButtonSelected(*handle);
      });
      _buttons.push_back(handle);
    }
  }
  // Raised with an empty list too, when there is no painter or it has no indexed colours.
  GeneratedButtons.Invoke(_buttons);

  if (Tessary::CreateHeaderPanel* header = PlonketUI::CreateHeaderPanel.Get()) {
    // Home shows if any one of three conditions holds. With both flags at the defaults given here,
    // false and true, the first and third fail, so it shows once "CreateDone" has been counted at
    // least once.
    const bool showHome = RemoteConfigHelper::GetBool("ShowHomeButtonDuringOnboard", false) ||
                          Components::Managers::AppManagerAnalytics::GetEventCount("CreateDone") > 0 ||
                          !RemoteConfigHelper::GetBool("ForceOnboarding", true);
    header->Show(showHome);
    header->ToggleUndoRedoPanel(false);
  }
  // The row is laid out now rather than at the next draw, so that the buttons are where they show from the first
  // frame, for taps and for sliding the chosen one into view.
  if (auto* row = dynamic_cast<Engine::RectTransform*>(blueprint.GetTransform().Parent()))
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  if (painter) painter->ShowIndexedColorAreas(-1);
  // Runs after `GeneratedButtons`, so a button that a listener has disabled by now is left out of
  // the count, and before `SetShown`, so the rock's numbers are up to date when they appear.
  ReNumberButtons();
  if (RockNumbers* numbers = NumbersOnRock()) numbers->SetShown(true);
  GameUtils::DelayedActionInvoke(*this, [this] { SelectFirstNumber(); }, 1.0F);
}

// Searching from -1 starts at the first button. `ForceSelection` goes through the click event, so
// the listener added in `Refresh` runs just as for a tap.
void IndexedColoringCreatePanel::SelectFirstNumber() {
  if (Tessary::IndexedColorButton* first = FindNextEnabledButton(-1))
    first->ForceSelection();
  else if (Kelvorin::EditorMode::IsInsideEditor())
    Platform::Log::Error(
        "No colors found for this rock. If this is a new rock, please switch to FreePaint mode and create colors "
        "first.");
  // Also for a rock without numbers: the overlay shown before the panel opened must not block the screen for good.
  PlonketUI::BusyPanelHide();
}

void IndexedColoringCreatePanel::Dispose() {
  if (!HasButtons()) return;
  if (RockNumbers* numbers = NumbersOnRock()) numbers->SetShown(false);
  GetObject().SetActive(false);
  // Handles whose button is already gone are skipped. Clearing the list afterwards is what allows
  // the next `Refresh` to build again.
  for (const auto& button : _buttons)
    if (button) Engine::Object::Destroy(button->GetObject());
  _buttons.clear();
  selected_ = {};
  ClearSelection();
  // Raised last, so listeners find an empty list and no selection.
  DisposedButtons.Invoke();
}

void IndexedColoringCreatePanel::ShowNextButton(bool isActive) {
  if (!bound_) BindFields();
  if (Engine::Object* next = NextButton.Get()) next->SetActive(isActive);
  NextButtonShowing.Invoke(isActive);
}

void IndexedColoringCreatePanel::ShowCompletedState() {
  Tessary::CreateHeaderPanel* header = PlonketUI::CreateHeaderPanel.Get();
  if (!header) return;
  if (Engine::Object* home = header->HomeButton.Get()) home->SetActive(false);
  header->ShowNextButtonPaintByNumbers();
}

// Takes a position in `_buttons`. With five buttons and `current` 2 it tries 3, 4, 0, 1; with
// `current` 0 the first loop already covers all the others. Null means no other button is enabled.
Tessary::IndexedColorButton* IndexedColoringCreatePanel::FindNextEnabledButton(int current) const {
  const int count = static_cast<int>(_buttons.size());
  const auto enabled = [&](int i) -> Tessary::IndexedColorButton* {
    Tessary::IndexedColorButton* button = _buttons[static_cast<std::size_t>(i)].Get();
    return button && button->IsEnabled() ? button : nullptr;
  };
  for (int i = current + 1; i < count; ++i)
    if (auto* button = enabled(i)) return button;
  if (current > 0)
    for (int i = 0; i < current && i < count; ++i)
      if (auto* button = enabled(i)) return button;
  return nullptr;
}

// Gives the enabled buttons consecutive numbers and writes them to the rock's areas as well. With
// three buttons and the second disabled, the first shows 1 and the third shows 2, while the areas
// of the second get 2 from its own index. `Index()` stays 0, 1, 2 throughout, so it still finds
// the right colour.
void IndexedColoringCreatePanel::ReNumberButtons() {
  // The rock carries the number each button shows. A complete number keeps its own, hidden under its paint.
  RockNumbers* numbers = NumbersOnRock();
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  const std::vector<IndexedColor>* colors = painter ? &painter->IndexedColors() : nullptr;
  int next = 0;
  for (const auto& button : _buttons) {
    if (!button) continue;
    int shown = button->Index() + 1;
    if (button->IsEnabled()) {
      button->SetIndex(next);
      shown = ++next;
    }
    // The painter is looked up afresh here, so its colours need not match the list the buttons
    // were built from; the range check guards the access below. The button itself has been
    // renumbered by this point, even without a rock.
    if (!numbers || !colors || button->Index() < 0 || static_cast<std::size_t>(button->Index()) >= colors->size())
      continue;
    for (const AreaIndex area : (*colors)[static_cast<std::size_t>(button->Index())].ColorRefId)
      numbers->SetAreaNumber(area, shown);
  }
}

}  // namespace Tessary
