/*
 * Offers the player a few rocks to start with, taken from a remote list or, if that fails, from
 * the default names. `Show` turns the list into rocks, fills the holders in the hierarchy, hooks
 * up each button and starts the fade. A tap leads to `Choose`, which reports the pick together
 * with the list that `Show` stored, completes the onboarding, hides the panel and passes the rock
 * on through the menu's `RockSelected` event.
 */
#include "ui/menu/welcome_panel.h"

#include <algorithm>

#include "data/rocks/rock_data.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "foundation/binding/hierarchy_search.h"
#include "game/app/app_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "services/app/app_manager_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/onboarding/menu/collection_menu_onboarding.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Extensions::FindNameChild;

// Throws instead of returning null. While `Show` parses the list, that exception is caught and
// handled like a bad list.
RockCollectionManager& Collections() {
  if (RockCollectionManager* manager = RockCollectionManager::Instance()) return *manager;
  throw Engine::NullError("WelcomePanel: the collection manager is missing");
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text made only of whitespace has no first character to keep and gives an empty string.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

void WelcomePanel::Describe(Engine::Fields<WelcomePanel>&) {}

std::string WelcomePanel::GetRocksFromRemoteConfig() {
  std::string list = Trim(Kelvorin::SDK::RemoteConfigHelper::GetString(RemoteRocksKey, ""));
  // Trimming handles only the ends; this also drops inner spaces, so "a, b" becomes "a,b".
  std::erase(list, ' ');
  return list;
}

// Tells only that the list has text. Whether its names lead to usable rocks is found out in
// `Show`.
bool WelcomePanel::IsOn() { return !GetRocksFromRemoteConfig().empty(); }

std::vector<std::shared_ptr<RockData>> WelcomePanel::GetRocksByPrefabNames(std::string_view list) {
  std::vector<std::shared_ptr<RockData>> rocks;
  std::size_t start = 0;
  // For "a,b" the first pass cuts at 1 and restarts at 2; the second finds no comma, cuts at the
  // size 3 and sets the start to 4, which ends the loop. Because of `<=`, an empty list or a
  // trailing comma still yields one empty name, which is looked up like the others.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string part = Trim(list.substr(start, comma - start));
    start = comma + 1;
    std::shared_ptr<RockData> rock = Collections().GetRockFromPrefabId(part);
    // One locked rock rejects the whole list, not just its own entry.
    if (rock->IsLocked()) throw Engine::ArgumentError("Welcome rock is locked: " + part);
    rocks.push_back(std::move(rock));
  }
  if (rocks.empty()) throw Engine::ArgumentError("No welcome rocks found");
  return rocks;
}

bool WelcomePanel::Show() {
  std::string list = GetRocksFromRemoteConfig();
  std::vector<std::shared_ptr<RockData>> rocks;
  try {
    rocks = GetRocksByPrefabNames(list);
  } catch (const std::exception& failure) {
    AppManager::LogException("Error parsing Remote Config WelcomeRocks: " + list, &failure, &GetObject());
    // Replaced before the second attempt, so that a further log entry and `options_` both name the
    // list really used.
    list = std::string(DEFAULT_ROCK_NAMES);
    try {
      rocks = GetRocksByPrefabNames(list);
    } catch (const std::exception& fallbackFailure) {
      // Without a rock to offer the panel would only hide the menu; the caller leads to a rock another way.
      AppManager::LogException("Error parsing Remote Config WelcomeRocks: " + list, &fallbackFailure, &GetObject());
      // Nothing on the panel has been touched yet, so a failed call does not activate it.
      return false;
    }
  }
  options_ = list;

  std::vector<Engine::Transform*> holders;
  if (Engine::Transform* container = FindNameChild(GetObject(), "Rocks")) {
    // Every slot below the container, inactive ones included, in hierarchy order.
    std::vector<Engine::Transform*> pending(container->Children().rbegin(), container->Children().rend());
    // A depth-first walk with an explicit stack. Children are pushed in reverse so that the first
    // is popped first: for children A and B, A and everything below it come before B. This order
    // decides which rock lands in which holder.
    while (!pending.empty()) {
      Engine::Transform* node = pending.back();
      pending.pop_back();
      if (node->GetObject().Name() == "RockHolder") holders.push_back(node);
      for (auto child = node->Children().rbegin(); child != node->Children().rend(); ++child) pending.push_back(*child);
    }
  }

  GetObject().SetActive(true);
  buttons_.clear();
  for (std::size_t k = 0; k < holders.size(); ++k) {
    Engine::Object& holder = holders[k]->GetObject();
    // The button takes its rock's name once filled, so a second showing finds it by type.
    auto* button = holder.GetComponentInChildren<CollectionRockButton>(true);
    // Spare holders are hidden: with 3 rocks and 5 holders, the last two go. A holder without a
    // button still uses up its index, so the rock at that index is not shown.
    if (k >= rocks.size() || !button) {
      holder.SetActive(false);
      continue;
    }
    holder.SetActive(true);
    button->Initialize(rocks[k], Collections().GetCollectionFromRock(rocks[k]));
    const Engine::Handle<CollectionRockButton> chosen(button);
    const int index = static_cast<int>(k);
    // Removed before it is added, so a second showing does not leave two listeners that would run
    // `Choose` twice for one tap.
    button->Selected().RemoveListener(*this);
    button->Selected().AddListener(*this, [this, chosen, index] {
      if (chosen) Choose(*chosen, index);
    });
    buttons_.push_back(button);
  }
  // Ends a fade routine still waiting from an earlier showing before a new one starts.
  StopAllRoutines();
  StartRoutine(FadeIn());
  return true;
}

Engine::Routine WelcomePanel::FadeIn() {
  Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
  // Without a canvas group the panel simply appears, with no fade.
  if (!group) co_return;
  const CollectionMenuOnboarding* onboarding = CollectionMenuOnboarding::Instance();
  const float time = onboarding ? onboarding->FadeInTime : 1.0F;
  const Engine::Ease ease = onboarding ? onboarding->FadeInEase : Engine::Ease::OutSine;
  const Engine::Handle<Engine::CanvasGroup> fading(group);
  // Set at once, so the panel is not seen at its former opacity before the tween's first update.
  group->SetAlpha(0);
  const Engine::Tween fade = Engine::TweenSystem::Main()
                                 .FromTo<float>(
                                     [fading](float alpha) {
                                       if (fading) fading->SetAlpha(alpha);
                                     },
                                     0.0F, 1.0F, time)
                                 .SetEase(ease);
  co_await Engine::WaitWhile{[fade] { return fade.IsActive(); }};
}

void WelcomePanel::Choose(CollectionRockButton& button, int index) {
  const std::string rock = button.Rock ? button.Rock->PrefabId() : std::string();
  Components::Managers::AppManagerAnalytics::AnalyticsEvent("WelcomeSelected",
                                                            {{"Options", options_}, {"Proto", rock}, {"Index", index}});
  if (CollectionMenuOnboarding* onboarding = CollectionMenuOnboarding::Instance()) onboarding->Complete(button);
  // Hidden before the event below is raised, so the listeners that react to the choice run with
  // this panel already out of the way.
  GetObject().SetActive(false);
  const TessaryUI* ui = TessaryUI::Instance();
  // If the UI or its menu is missing, no selection is raised, though the pick has been reported
  // and the panel is closed.
  if (RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr)
    menu->RockSelected.Invoke(RockSelection(button));
}

}  // namespace Tessary
