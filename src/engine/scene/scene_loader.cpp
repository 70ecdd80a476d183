/*
 * Maps scene names to files and moves scenes in and out of the scene manager. A load creates its
 * scene first, fills it through the scene reader and unloads the previous one only afterwards, so
 * a failure can still be undone. Asynchronous loads queue on a driver component, whose update
 * later runs the same synchronous load and writes the outcome into the operation the caller holds.
 */
#include "engine/scene/scene_loader.h"

#include <cctype>

#include "engine/scene/scene_reader.h"
#include "engine/time/time.h"
#include "platform/log.h"

namespace Engine {

/// Runs the waiting asynchronous loads. It lives on a kept object only while loads wait.
class SceneLoadDriver : public ComponentOf<SceneLoadDriver> {
 public:
  struct Request {
    std::string name;
    LoadSceneMode mode;
    // Frame count at the time of the request; the load runs once the count has passed it.
    uint64_t frame;
    std::shared_ptr<SceneLoadOperation> operation;
  };
  std::vector<Request> requests;

 protected:
  void Update() override;
};

namespace {
Handle<SceneLoadDriver> driver;
}  // namespace

std::string SceneLoader::FileOf(std::string_view sceneName) {
  std::string file = "scenes/";
  for (size_t i = 0; i < sceneName.size(); ++i) {
    const auto letter = static_cast<unsigned char>(sceneName[i]);
    if (std::isupper(letter) && i > 0) {
      const auto before = static_cast<unsigned char>(sceneName[i - 1]);
      const bool wordEnds = std::islower(before) || std::isdigit(before);
      // In "HUDOverlay" the 'O' stands between 'D' and 'v' and so starts a word, while 'U' and 'D'
      // are followed by capitals and get no underscore.
      const bool acronymEnds = std::isupper(before) && i + 1 < sceneName.size() &&
                               std::islower(static_cast<unsigned char>(sceneName[i + 1]));
      if (wordEnds || acronymEnds) file += '_';
    }
    file += static_cast<char>(std::tolower(letter));
  }
  return file + ".json";
}

Scene& SceneLoader::Load(const std::string& name, LoadSceneMode mode) {
  const std::string file = FileOf(name);
  Scene& previous = SceneManager::Active();
  Scene& scene = SceneManager::CreateScene(name, true);
  try {
    // No parent is passed, so the objects go to the root of the active scene.
    SceneReader::ReadScene(file);
  } catch (...) {
    SceneManager::Unload(scene);
    SceneManager::SetActive(previous);
    throw;
  }
  if (mode == LoadSceneMode::Single) {
    SceneManager::Unload(previous);
    SceneManager::SetActive(scene);
  } else {
    SceneManager::SetActive(previous);
  }
  return scene;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(const std::string& name, LoadSceneMode mode) {
  if (!driver) {
    Object& host = Object::Create("SceneLoader");
    SceneManager::KeepAcrossLoads(host);
    driver = &host.AddComponent<SceneLoadDriver>();
  }
  auto operation = std::make_shared<SceneLoadOperation>();
  driver->requests.push_back({name, mode, Time::FrameCount(), operation});
  return operation;
}

Object& SceneLoader::InstantiateTemplate(const std::string& path, Transform* parent) {
  return SceneReader::ReadTemplate(path, parent);
}

void SceneLoadDriver::Update() {
  // Due requests leave the queue before any of them runs, because hooks and `Completed` listeners
  // may call `LoadAsync` and grow `requests`.
  std::vector<Request> due;
  std::erase_if(requests, [&](Request& request) {
    if (request.frame >= Time::FrameCount()) return false;
    due.push_back(std::move(request));
    return true;
  });
  if (requests.empty()) Object::Destroy(GetObject());
  for (Request& request : due) {
    SceneLoadOperation& operation = *request.operation;
    try {
      operation.scene_ = &SceneLoader::Load(request.name, request.mode);
    } catch (const Failure& error) {
      operation.error_ = error.what();
      Platform::Log::Error(std::string("cannot load scene ") + request.name + ": " + error.what());
    }
    // Set before the event is raised, so that listeners already see the final state.
    operation.done_ = true;
    operation.Completed.Invoke();
  }
}

}  // namespace Engine
