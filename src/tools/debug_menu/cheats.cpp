/*
 * Gives testers buttons that unlock rocks, change the hint count and hide the debug buttons. Each
 * component binds one action to the button on its own object in `Awake`; the unlocking itself sits
 * in static `Perform` functions that need no button. The rock and hint actions look up their
 * managers at each click, so a button can be created before the manager it needs.
 */
#include "tools/debug_menu/cheats.h"

#include "data/library/rock_create_state.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "game/tessary_manager.h"
#include "painting/hints/hint_system_manager.h"
#include "platform/log.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

/// The button on the component's object, with `action` as its only code listener.
template <class T>
void WireButton(T& owner, void (*action)(T&)) {
  // Searches the component's own object only. A missing button throws with the component's type
  // name, so a badly built object shows up at creation and not as a button that does nothing.
  auto* button = owner.template GetComponent<Engine::Button>();
  if (!button) throw Engine::NullError(owner.Type().Name + " needs a button on its object");
  // `action` is a plain function pointer, so the lambdas passed in capture nothing and reach their
  // component through the argument. The listener holds `owner` by reference, which must be alive
  // at the click.
  button->OnClick.AddListener(owner, [&owner, action] { action(owner); });
}

bool InPaintByNumbers() { return TessaryManager::GameMode() == GameMode::PaintByNumbers; }

}  // namespace

void UnlockEverything::Perform() {
  const RockCollectionManager* manager = RockCollectionManager::Instance();
  if (!manager || !manager->GetMainGameCollections()) return;
  for (const auto& collection : *manager->GetMainGameCollections())
    for (const auto& rock : collection->Rocks()) RockCreateState::SetCreatedOnce(rock->PrefabId());
}

void UnlockLastInCollection::Perform() {
  const auto& selection = RockCollectionManager::CurrentSelection();
  // A selection without a collection counts as no choice, and the dereference below relies on both
  // checks.
  if (!selection || !selection->Collection) {
    Platform::Log::Warning("unlocking last in collection requires a selected rock");
    return;
  }
  Platform::Log::Info("Unlocking last rock in collection: " + selection->Collection->AssetName());
  selection->Collection->UnlockLastLocation();
}

void UnlockAll::Describe(Engine::Fields<UnlockAll>& fields) {
  fields.Operation("UnlockAllRocks", &UnlockAll::UnlockAllRocks);
}

void UnlockAll::Awake() {
  WireButton<UnlockAll>(*this, [](UnlockAll& self) { self.UnlockAllRocks(); });
}

void UnlockAll::UnlockAllRocks() {
  // The stored state changes first, so the unlock holds even when there is no menu to refresh.
  UnlockEverything::Perform();
  const TessaryUI* ui = TessaryUI::Instance();
  RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  if (!menu) return;
  for (CollectionRockButton* button : menu->AllButtons())
    if (button && button->IconLocked && button->IconLocked->GetObject().ActiveSelf()) button->ActivateDefaultIcon();
}

void UnlockLastInCollectionButton::Awake() {
  WireButton<UnlockLastInCollectionButton>(*this,
                                           [](UnlockLastInCollectionButton&) { UnlockLastInCollection::Perform(); });
}

void SetUserHintsToZero::Awake() {
  // The mode is checked once, at creation. The button is still wired when hidden, so it works if
  // something activates it later.
  if (!InPaintByNumbers()) GetObject().SetActive(false);
  WireButton<SetUserHintsToZero>(*this, [](SetUserHintsToZero&) {
    // Adds the negative of what is left: with 7 hints, -7 gives 0.
    if (HintSystemManager* hints = HintSystemManager::Instance()) hints->AddHint(-hints->HintsRemaining);
  });
}

void AddUserHints::Describe(Engine::Fields<AddUserHints>& fields) { fields.Field("Value", &AddUserHints::Value); }

void AddUserHints::Awake() {
  if (!InPaintByNumbers()) GetObject().SetActive(false);
  WireButton<AddUserHints>(*this, [](AddUserHints& self) {
    // `Value` is read at the click, so a change made after `Awake` counts.
    if (HintSystemManager* hints = HintSystemManager::Instance()) hints->AddHint(self.Value);
  });
}

void ToggleDebugButtonsVisibility::Describe(Engine::Fields<ToggleDebugButtonsVisibility>& fields) {
  fields.Field("TopCanvasGroup", &ToggleDebugButtonsVisibility::TopCanvasGroup)
      .Operation("ToggleTopCanvasGroup", &ToggleDebugButtonsVisibility::ToggleTopCanvasGroup);
}

void ToggleDebugButtonsVisibility::Awake() {
  WireButton<ToggleDebugButtonsVisibility>(*this,
                                           [](ToggleDebugButtonsVisibility& self) { self.ToggleTopCanvasGroup(); });
}

void ToggleDebugButtonsVisibility::ToggleTopCanvasGroup() {
  Engine::CanvasGroup& group = TopCanvasGroup.Required();
  // Just the alpha changes and the object stays active. An alpha of 0.3 becomes 1, while 0.5 or 1
  // becomes 0.
  group.SetAlpha(group.Alpha() < 0.5F ? 1.0F : 0.0F);
}

}  // namespace Tessary
