#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;
class Component;

/// A set of root objects loaded together. Destroying a scene destroys its objects at the end of the frame.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

  /// The first object, in hierarchy order, named `name`; active ones only unless asked.
  Object* FindObject(const std::string& name, bool includeInactive = false) const;
  /// Follows names joined by '/' from the roots; each name is a direct child of the one before.
  Object* FindPath(const std::string& path) const;

 private:
  friend class Object;
  friend class Transform;
  friend class SceneManager;

  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

/// The loaded scenes, the frame's component passes and the end-of-frame destruction.
class SceneManager {
 public:
  /// The scene new root objects go to.
  static Scene& Active();
  /// Makes an empty scene and makes it active. The previous active scene is unloaded unless `additive`.
  static Scene& CreateScene(const std::string& name, bool additive = false);
  static void SetActive(Scene& scene);
  /// Destroys the scene's objects; it leaves the loaded list at the end of the frame.
  static void Unload(Scene& scene);
  /// Moves a root object to the scene that outlives every scene change.
  static void KeepAcrossLoads(Object& object);
  static Scene& Kept();
  /// In load order, the kept scene first.
  static std::vector<Scene*> Loaded();
  /// The first active object named `name` in any loaded scene.
  static Object* FindObject(const std::string& name);

  /// `Start` on components that have not started, then `Update`, in scene order.
  static void Update();
  static void LateUpdate();
  /// Completes the destructions asked for during the frame: `OnDisable`, `OnDestroy`, then freeing.
  static void FlushDestroyed();
  /// Runs `OnApplicationPause` or `OnApplicationQuit` on every active component.
  static void BroadcastPause(bool paused);
  static void BroadcastQuit();
  /// Every component of active objects, in hierarchy order; `enabledOnly` leaves disabled ones out.
  static std::vector<Component*> ActiveComponents(bool enabledOnly = true);

  /// Destroys everything at once; for tests and shutdown.
  static void Reset();

 private:
  friend class Object;
  static void QueueDestroy(Object& object);
  static void QueueDestroy(Component& component);
};

}  // namespace Engine
