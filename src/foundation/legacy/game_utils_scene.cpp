#include "foundation/legacy/game_utils_scene.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/render/components/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/hierarchy_search.h"
#include "foundation/collections/screen_utils.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace GameUtils {

namespace {

Engine::Handle<Engine::Transform> canvas;

}  // namespace

void Enable(Engine::CanvasGroup& group, bool on) {
  group.SetAlpha(on ? 1 : 0);
  group.SetBlocksRaycasts(on);
  group.SetInteractable(on);
}

void EnableBy(Engine::CanvasGroup& group, const Engine::CanvasGroup& other) { Enable(group, other.BlocksRaycasts()); }

void SafeDestroy(Engine::Object& object) {
  object.SetName(object.Name() + std::string(DESTROYED_NAME_SUFFIX));
  Engine::Object::Destroy(object);
}

bool IsDestroyed(const Engine::Object* object) { return !object || object->Name().ends_with(DESTROYED_NAME_SUFFIX); }

float ScreenRatio() {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return 0;
  const Engine::Vector2 size = camera->PixelSize();
  return size.x / size.y;
}

bool isEditorLeftControl() { return false; }

bool isEditorLeftShift() { return Kelvorin::AppHooks::IsDebugSkipPressed(); }

bool isEditorLeftShiftDown() { return Kelvorin::AppHooks::IsDebugSkipPressed(); }

void FindInCanvasInit() {
  Engine::Object* found = Engine::SceneManager::FindObject("Canvas");
  canvas = found ? &found->GetTransform() : nullptr;
}

Engine::Transform* FindInCanvas(std::string_view name) {
  return Kelvorin::Extended::Common::Extensions::FindNameChild(canvas.Required(), name);
}

Engine::Object* FindInCanvasGO(std::string_view name) {
  Engine::Transform* node = FindInCanvas(name);
  return node ? &node->GetObject() : nullptr;
}

void FindInCanvasFinalize() { canvas = nullptr; }

Engine::Vector3 LossyScaleInCanvas(const Engine::Transform& transform) {
  const Engine::Transform* stop = canvas.Get();
  Engine::Vector3 scale(1);
  for (const Engine::Transform* node = &transform; node && node != stop; node = node->Parent())
    scale *= node->LocalScale();
  return scale;
}

float InchesToScreenPoints(float inches) {
  const float dpi = Kelvorin::DeviceServices::Current().ScreenDpi();
  return inches * (dpi < 25 || dpi > 1000 ? 10 : dpi);
}

bool IsWorldVectorInScreen(Engine::Vector3 world) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  const Engine::Vector2 viewport = Engine::Vector2(camera->WorldToScreenPoint(world)) / camera->PixelSize();
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

Engine::Vector3 ScreenDeltaToWorld(Engine::Vector2 delta, const Engine::Camera* camera) {
  if (!camera) camera = Engine::Camera::Main();
  if (!camera) return Engine::Vector3(0);
  if (!camera->Orthographic)
    throw Engine::NotSupportedError("Non orthographic camera not supported: " + camera->GetObject().Name());
  const float unit = 2 * camera->OrthographicSize / camera->PixelSize().y;
  return {delta.x * unit, delta.y * unit, 0};
}

void PositionRectTransform(Engine::RectTransform& rect, const Engine::Camera& camera, Engine::Vector3 world) {
  const Engine::Vector2 viewport = Engine::Vector2(camera.WorldToScreenPoint(world)) / camera.PixelSize();
  rect.SetAnchors(viewport, viewport);
}

void SetPixelArea(Engine::Texture& texture, int x, int y, int size, Engine::Color color) {
  const int left = std::max(x - size, 0), right = std::min(x + size, texture.Width() - 1);
  const int bottom = std::max(y - size, 0), top = std::min(y + size, texture.Height() - 1);
  for (int row = bottom; row <= top; ++row)
    for (int column = left; column <= right; ++column) texture.SetPixel(column, row, color);
  texture.Apply();
}

void SetPixelArea(Engine::Texture& texture, Engine::Vector2 point, int size, Engine::Color color) {
  SetPixelArea(texture, static_cast<int>(point.x), static_cast<int>(point.y), size, color);
}

std::vector<std::string> GetFileList(const std::filesystem::path& folder, const std::vector<std::string>& extensions,
                                     int sortMode) {
  Platform::FileSystem files;
  const auto listed = files.ListFolder(folder);
  std::vector<std::filesystem::path> found;
  if (!listed) return {};
  for (const std::string& name : listed.Value) {
    const std::filesystem::path path = folder / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    const bool wanted = std::any_of(extensions.begin(), extensions.end(), [&](const std::string& extension) {
      return extension.empty() || path.extension() == extension;
    });
    if (wanted) found.push_back(path);
  }
  if (sortMode == 0 || sortMode == 1) {
    std::sort(found.begin(), found.end(),
              [&](const auto& a, const auto& b) { return sortMode == 1 ? a.stem() < b.stem() : b.stem() < a.stem(); });
  }
  std::vector<std::string> paths;
  for (const auto& path : found) paths.push_back(path.string());
  return paths;
}

void ResetApp() {
  const std::filesystem::path folder = Platform::DataFolder();
  Platform::Log::Warning("Deleting everything from: " + folder.string());
  Kelvorin::SDK::KelvorinPrefs::DeleteAll();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::remove_all(entry.path(), error);
    if (error) break;
  }
  if (error) Platform::Log::Error("Unable to to delete files from: " + folder.string() + error.message());
}

}  // namespace GameUtils
