/*
 * Picks a menu button at launch, jumps the menu to it and pulses it later.
 * `ScrollToFirstUnpainted` settles the rule and starts `PerformScroll`, which collects the
 * candidate buttons, lets `SelectFocusTarget` choose one and waits before the pulse.
 */
#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/hooks/device_services.h"
#include "game/app/game_loader.h"
#include "game/collections/rock_button_icon_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/menu_focus.h"

namespace Tessary {

Engine::RoutineHandle RockCollectionManager::ScrollToFirstUnpainted() {
  if (!Kelvorin::EditorMode::IsInsideEditor())
    StartFocus = static_cast<FocusType>(Kelvorin::SDK::RemoteConfigHelper::GetInt("MenuStartFocusType", 2));
  if (StartFocus == FocusType::None) return {};
  return StartRoutine(PerformScroll());
}

void RockCollectionManager::ScrollToRockButton(CollectionRockButton& button) {
  RockButtonIconManager::SetScrollRectPosition(RockButtonIconManager::CalculatePositionY(button));
}

// Expects at least one target, which `PerformScroll` checks first. The default case serves
// FirstUnpainted and also a remote number outside the enum, such as 7.
CollectionRockButton* RockCollectionManager::SelectFocusTarget(std::vector<CollectionRockButton*>& targets) const {
  switch (StartFocus) {
    case FocusType::Random: return Kelvorin::Extended::Common::Extensions::CollectionItemExtensions::PopRandom(targets);
    case FocusType::FromLastCollection: return SelectFromLastCollection::Perform(targets);
    default: return PopAndSaveAsLast::PopFirst(targets);
  }
}

Engine::Routine RockCollectionManager::PerformScroll() {
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitForEndOfFrame{};
  std::vector<CollectionRockButton*> targets = GenerateButtonsForMenuFocus::Perform();
  if (targets.empty()) co_return;
  // Held as a handle because the waits below span many frames; the test before the pulse skips a
  // button destroyed meanwhile.
  const Engine::Handle<CollectionRockButton> target(SelectFocusTarget(targets));
  ScrollToRockButton(*target);
  // The pulse waits until the loading screen has gone, so the player sees it.
  co_await Engine::WaitWhile{[] { return GameLoader::Exists(); }};
  if (Kelvorin::EditorMode::IsInsideEditor()) co_await Engine::WaitForSeconds{0.3F};
  const GameSettings* settings = GameSettings::Current();
  // Without settings the delay is 1 second; inside the editor it adds to the 0.3 above, 1.3 in
  // all.
  co_await Engine::WaitForSeconds{settings ? settings->MainMenu.FocusOnLoadDelay : 1.0F};
  if (target) FocusAnimation.Perform(target->GetTransform());
}

}  // namespace Tessary
