#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/rocks/collections_ordering.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/routines/routine.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"
#include "game/collections/focus_animation_data.h"
#include "game/collections/rock_selection.h"
#include "game/game_state.h"

namespace Tessary {

class CollectionRockButton;
class RockCollectionMenu;

/// The logic behind the collection menu: the collections in display order with their locks and painted icons, the
/// look-ups of rock by id and collection by rock, the handling of every rock choice, the unlock after a finished
/// painting, and the launch focus of the menu.
class RockCollectionManager : public Kelvorin::SDK::SingletonComponent<RockCollectionManager> {
 public:
  template <class... Args>
  using PublicEvent = Kelvorin::Extended::Common::Data::PublicEvent<Args...>;

  /// Which button the menu scrolls to and pulses at launch.
  enum class FocusType { None = 0, Random = 1, FirstUnpainted = 2, FromLastCollection = 3 };

  static void Describe(Engine::Fields<RockCollectionManager>& fields);

  /// The rock catalogue with the menu music and the themed collections; scene data.
  std::shared_ptr<GameRockCollections> _main;
  /// Launch focus rule; replaced by the remote "MenuStartFocusType" outside the content tool.
  FocusType StartFocus = FocusType::FirstUnpainted;
  CollectionsOrdering CollectionOrder;
  FocusAnimationData FocusAnimation;

  /// Raised once a valid choice has been handed over; its one listener is the active mode manager's.
  PublicEvent<RockSelection> RockSelected;
  /// Raised at the end of `Initialize`.
  PublicEvent<> Initialized;

  bool IsInitialized() const { return isInitialized_; }
  /// The collections in display order; empty before `Initialize`.
  const std::vector<std::shared_ptr<ThemedRockCollection>>& Collections() const { return collections_; }

  /// The last rock choice of the menu, locked rocks included; none before the first. Outlives the menu.
  static const std::optional<RockSelection>& CurrentSelection() { return currentSelection_; }
  static void SetCurrentSelection(std::optional<RockSelection> selection) { currentSelection_ = std::move(selection); }
  /// `CurrentSelection`; throws NullError "failed to find current selection" when there is none.
  static const RockSelection& GetCurrentSelection();
  /// The rock of `CurrentSelection`, or none.
  std::shared_ptr<RockData> CurrentRock() const;
  /// The background of the current selection's collection, or none.
  std::shared_ptr<ThemedBackground> CurrentBackground() const;
  const std::shared_ptr<GameRockCollections>& GetMainGameCollections() const { return _main; }

  /// Orders the collections, applies locks and painted icons, builds the menu, wires the listeners and the maps,
  /// and raises `Initialized`. A rock id met twice throws "Duplicate rock PrefabId: <id>" and leaves the manager
  /// uninitialised.
  void Initialize();
  /// The selection road of the menu's `RockSelected`: click, lock notice, painting mode, stored last rock, music,
  /// hand-over through `RockSelected`.
  void HandleRockSelected(RockSelection selection);
  /// Menu music and the header's category bar, every time the menu shows.
  void HandleMenuShowing();
  /// Tries to open the locked rock of the current selection's collection after every finished painting, new or
  /// edited; the painting's type does not matter.
  void HandlePaintingCompleted();
  /// Starts the launch focus and answers its handle, or an empty handle when the rule is `None`.
  Engine::RoutineHandle ScrollToFirstUnpainted();
  /// Jumps the menu's scroll position to the button's panel, with no animation.
  void ScrollToRockButton(CollectionRockButton& button);

  /// Throws ArgumentError "GetCollectionRockFromPrefabId - Missing prefabId: <id>" for an unknown id.
  std::shared_ptr<RockData> GetRockFromPrefabId(const std::string& prefabId) const;
  /// Throws ArgumentError for a rock outside `Collections`.
  std::shared_ptr<ThemedRockCollection> GetCollectionFromRock(const std::shared_ptr<RockData>& rock) const;
  /// The first collection of the catalogue, in asset order, holding a rock with the same id; none without one.
  std::shared_ptr<ThemedRockCollection> FindSourceCollection(const RockData& rock) const;

 protected:
  void OnDestroy() override;

 private:
  /// The main interface's menu; throws NullError without one.
  static RockCollectionMenu& Menu();
  void InitializeCollections();
  void BuildMaps();
  void ContinueWithMode(const RockSelection& selection, GameMode mode);
  Engine::Routine SelectModePopupCR(RockSelection selection);
  Engine::Routine PerformScroll();
  CollectionRockButton* SelectFocusTarget(std::vector<CollectionRockButton*>& targets) const;

  std::vector<std::shared_ptr<ThemedRockCollection>> collections_;
  std::map<std::string, std::shared_ptr<RockData>> rockByPrefabIds_;
  std::map<const RockData*, std::shared_ptr<ThemedRockCollection>> collectionByRocks_;
  bool isInitialized_ = false;
  static inline std::optional<RockSelection> currentSelection_;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::RockCollectionManager::FocusType> {
  using E = Tessary::RockCollectionManager::FocusType;
  static constexpr std::pair<E, const char*> Table[] = {{E::None, "None"},
                                                        {E::Random, "Random"},
                                                        {E::FirstUnpainted, "FirstUnpainted"},
                                                        {E::FromLastCollection, "FromLastCollection"}};
};
