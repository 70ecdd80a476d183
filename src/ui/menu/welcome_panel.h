#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

class CollectionRockButton;
class RockData;

/// The welcome of a first launch when remote configuration names welcome rocks: the rocks side by side, one per
/// slot, and a tap on one starts painting it and completes the collection menu onboarding.
///
/// Children: "Rocks", holding any number of slots named "RockHolder", each with a "RockSelectionButton" that carries
/// a collection-menu rock button. A canvas group on the panel fades it in.
class WelcomePanel : public Kelvorin::SDK::SingletonComponent<WelcomePanel> {
 public:
  static constexpr std::string_view DEFAULT_ROCK_NAMES = "Squirrel,Wizard,Crane";
  static constexpr std::string_view RemoteRocksKey = "OnboardWelcomeRocks";

  static void Describe(Engine::Fields<WelcomePanel>& fields);

  /// Whether remote configuration names welcome rocks.
  static bool IsOn();
  /// The remote "OnboardWelcomeRocks" (default empty), trimmed and with every space taken out.
  static std::string GetRocksFromRemoteConfig();
  /// The rocks of a comma-separated id list, in list order. Throws for an unknown id, ArgumentError "Welcome rock is
  /// locked: <id>" for a locked one and ArgumentError "No welcome rocks found" for an empty result.
  static std::vector<std::shared_ptr<RockData>> GetRocksByPrefabNames(std::string_view list);

  /// Offers the remote list's rocks; a bad list is reported and the built-in list offered instead. False, with the
  /// panel left hidden, when the built-in list cannot be offered either.
  bool Show();
  /// The list the panel offers now; empty before `Show`.
  const std::string& Options() const { return options_; }
  /// The slots' buttons that hold a rock, in slot order.
  const std::vector<CollectionRockButton*>& Buttons() const { return buttons_; }

 private:
  void Choose(CollectionRockButton& button, int index);
  Engine::Routine FadeIn();

  std::string options_;
  std::vector<CollectionRockButton*> buttons_;
};

}  // namespace Tessary
