#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_event.h"

namespace Engine {

enum class LoadSceneMode {
  /// The new scene becomes active; the one active before is unloaded and its objects go at the end of the frame.
  Single,
  /// The new scene is added beside the others; the active scene stays active.
  Additive,
};

class SceneLoadDriver;

/// A load that completes in a later frame.
class SceneLoadOperation {
 public:
  bool IsDone() const { return done_; }
  /// The loaded scene once done; nullptr while loading or when the load failed.
  Scene* GetScene() const { return scene_; }
  /// The failure's message when the load failed; empty otherwise.
  const std::string& Error() const { return error_; }

  /// Raised once when done, also on failure.
  SceneEvent<> Completed;

 private:
  friend class SceneLoadDriver;
  bool done_ = false;
  Scene* scene_ = nullptr;
  std::string error_;
};

/// Loads scenes by name and objects from templates by resource path.
///
/// A scene's name maps to its file by snake case: "Main" is "scenes/main.json", "LevelSelect" is
/// "scenes/level_select.json", "HUDOverlay" is "scenes/hud_overlay.json". Objects moved to
/// `SceneManager::KeepAcrossLoads` survive every load. A failed load throws (or reports, when asynchronous) and leaves
/// the scenes as they were.
class SceneLoader {
 public:
  static std::string FileOf(std::string_view sceneName);

  /// Reads the scene now into a new scene named `name`. Throws what `SceneReader` throws.
  static Scene& Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Reads the scene in the first frame after this one, from the kept scene's update pass: while loads wait, a kept
  /// object named "SceneLoader" runs them.
  static std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);

  /// Makes an object from a template file ("templates/ui/button", ".json" optional) under `parent`, or at the root
  /// of the active scene; its hooks run inside this call when it is active.
  static Object& InstantiateTemplate(const std::string& path, Transform* parent = nullptr);
};

}  // namespace Engine
