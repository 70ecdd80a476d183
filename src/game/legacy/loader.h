#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {
class CanvasGroup;
class SceneLoadOperation;
class Transform;
}  // namespace Engine

namespace Tessary {

/// An older loading overlay: adds `sceneToLoad` beside the open scenes when it is created, waits for the application
/// to be ready, then fades its canvas out while the text panel and logo fold away, and removes itself.
///
/// Children: the first canvas group below it (its own included) is the overlay; "TextPanel" and "Logo" fold.
class Loader : public Engine::ComponentOf<Loader> {
 public:
  enum class State { OFF = 0, LOADING = 1, WAIT_APP_MANAGER = 2, FADE_OUT = 3, DONE = 4 };

  static void Describe(Engine::Fields<Loader>& fields);

  /// The scene added when the loader is created.
  std::string sceneToLoad;
  /// Wait for `AppManager::IsReady` before the fade.
  bool waitForAppManager = true;
  /// Seconds of the fade-out; the text panel and logo fold in the first 0.3 of it.
  float fadeDuration = 0.8F;
  State state = State::OFF;
  /// Game seconds in the current state.
  float timer = 0;
  Engine::Handle<Engine::CanvasGroup> CanvasGroup;
  Engine::Handle<Engine::Transform> TextPanel;
  Engine::Handle<Engine::Transform> Logo;

  /// Starts loading `sceneToLoad` added to the open scenes; without a name only logs "Missing sceneToLoad".
  void LoadScene();
  /// `DONE`, and the loader's object goes.
  void Finish();
  void SetState(State next);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SceneLoaded();
  void Fade();

  std::shared_ptr<Engine::SceneLoadOperation> loading_;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::Loader::State> {
  using E = Tessary::Loader::State;
  static constexpr std::pair<E, const char*> Table[] = {{E::OFF, "OFF"},
                                                        {E::LOADING, "LOADING"},
                                                        {E::WAIT_APP_MANAGER, "WAIT_APP_MANAGER"},
                                                        {E::FADE_OUT, "FADE_OUT"},
                                                        {E::DONE, "DONE"}};
};
