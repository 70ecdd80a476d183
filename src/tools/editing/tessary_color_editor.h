#pragma once

#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Button;
class Object;
class RectTransform;
}  // namespace Engine

namespace Tessary {

/// In the content tool: marks the menu's rocks that still lack paint-by-numbers data and offers a save button for a
/// finished free-paint painting. Its parts are bound by child name.
class TessaryColorEditor : public Kelvorin::SDK::SingletonComponent<TessaryColorEditor> {
 public:
  static void Describe(Engine::Fields<TessaryColorEditor>& fields);

  /// The marker put on a rock button without paint-by-numbers data.
  Engine::Handle<Engine::Object> _missingIndexingDataPrefab;
  bool _initializedIndexedButtons = false;
  Engine::Handle<Engine::RectTransform> TouchBlocker;
  Engine::Handle<Engine::RectTransform> SavePopup;
  Engine::Handle<Engine::Button> ConfirmSaveButton;
  Engine::Handle<Engine::Button> SavePaintingButton;

  /// Marks the buttons once, in paint by numbers, when the collections are ready. A rock template that does not
  /// load fails the pass before it counts as done.
  void TryInitializeIndexedColoringRockButtons();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace Tessary
