#pragma once

#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Object;
}

namespace Tessary {

class CreateArea;
class PlayArea;
class RockCollectionMenu;
class RockCollectionPanel;
class ThemedRockCollection;
struct RockSelection;

/// The root of the game's main interface; other components reach its screens through it.
class TessaryUI : public Kelvorin::SDK::SingletonComponent<TessaryUI> {
 public:
  static void Describe(Engine::Fields<TessaryUI>& fields);

  Engine::Handle<Tessary::RockCollectionMenu> RockCollectionMenu;
  Engine::Handle<CreateArea> Create;
  Engine::Handle<PlayArea> Play;
  /// The mode popup's object.
  Engine::Handle<Engine::Object> SelectModePopup;

  /// For a locked rock: shows the notice of what opens it and answers true. Otherwise false.
  bool ShowUnlockingRequirements(const RockSelection& selection) const;
  /// The first panel of the collection menu showing `collection`; none without one.
  RockCollectionPanel* FindCollectionPanel(const ThemedRockCollection& collection) const;
};

}  // namespace Tessary
