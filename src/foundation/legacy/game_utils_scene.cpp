/*
 * Gathers loosely related helpers for canvas groups, object lookup and destruction, bounds,
 * synthetic pointer events, screen conversion, textures and files. The canvas functions share one
 * remembered transform: FindInCanvasInit sets it, the searches and LossyScaleInCanvas read it, and
 * FindInCanvasFinalize drops it. Most screen helpers go through the main camera and have a
 * fallback result for when there is none. Pointer events take one path, in which PointerAt builds
 * the data and Send delivers it to a handler found from the target.
 */
#include "foundation/legacy/game_utils_scene.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "engine/core/failure.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/behaviours/key_input.h"
#include "foundation/binding/hierarchy_search.h"
#include "foundation/collections/screen_utils.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace GameUtils {

namespace {

// Null before FindInCanvasInit, after FindInCanvasFinalize, or when no "Canvas" was found.
// FindInCanvas asks for it through Required, while LossyScaleInCanvas uses Get and copes with
// null.
Engine::Handle<Engine::Transform> canvas;

}  // namespace

void Enable(Engine::CanvasGroup& group, bool on) {
  group.SetAlpha(on ? 1 : 0);
  group.SetBlocksRaycasts(on);
  group.SetInteractable(on);
}

// Follows the other group's raycast flag, not its alpha: a group at alpha 0 that still blocks
// raycasts switches this one on.
void EnableBy(Engine::CanvasGroup& group, const Engine::CanvasGroup& other) { Enable(group, other.BlocksRaycasts()); }

// The rename comes first, so IsDestroyed answers true from this call on, even while the object
// still exists. Lookups by the old exact name stop matching it too.
void SafeDestroy(Engine::Object& object) {
  object.SetName(object.Name() + std::string(DESTROYED_NAME_SUFFIX));
  Engine::Object::Destroy(object);
}

// Judges by name alone, so an object handed straight to Object::Destroy is not recognised by this
// test while it can still be reached.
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

void FindInCanvasFinalize() {
  canvas = nullptr;
  canvasItems.clear();
}

bool isEditorKey(Platform::Key key) { return isEditorKeyDown(key); }

// The editor test comes first, so outside the editor the key state is not even queried.
bool isEditorKeyDown(Platform::Key key) {
  return Kelvorin::EditorMode::IsInsideEditor() && Kelvorin::KeyInput::GetKeyDown(key);
}

namespace {

Engine::Bounds Grow(Engine::Bounds bounds, const Engine::Bounds& other) {
  return {glm::min(bounds.Min, other.Min), glm::max(bounds.Max, other.Max)};
}

/// The world box of the node's own enabled mesh renderer, if it has one with a mesh.
std::optional<Engine::Bounds> RendererBounds(const Engine::Transform& node) {
  const Engine::Object& object = node.GetObject();
  const auto* renderer = object.GetComponent<Engine::MeshRenderer>();
  const auto* filter = object.GetComponent<Engine::MeshFilter>();
  // An empty result differs from a zero-sized box: it lets GetPrefabBounds choose the node's
  // position instead.
  if (!renderer || !renderer->Enabled() || !filter || !filter->SharedMesh()) return std::nullopt;
  const Engine::Bounds local = filter->SharedMesh()->Bounds();
  std::vector<Engine::Vector3> corners;
  corners.reserve(8);
  // Bits 0, 1 and 2 of the counter choose the maximum of x, y and z: corner 5 (binary 101) is max
  // x, min y, max z. All eight are transformed because under rotation any of them may become the
  // outermost in world space.
  for (int corner = 0; corner < 8; ++corner)
    corners.push_back(
        node.TransformPoint({corner & 1 ? local.Max.x : local.Min.x, corner & 2 ? local.Max.y : local.Min.y,
                             corner & 4 ? local.Max.z : local.Min.z}));
  return Engine::Bounds::Around(corners);
}

// One matching prefix or component type is enough. An empty prefix matches every name, and null
// type entries are skipped.
bool Ignored(const Engine::Object& child, const std::vector<std::string>& prefixes,
             const std::vector<const Engine::TypeInfo*>& types) {
  for (const std::string& prefix : prefixes)
    if (child.Name().starts_with(prefix)) return true;
  for (const auto& component : child.Components())
    for (const Engine::TypeInfo* type : types)
      if (type && component->Type().IsA(*type)) return true;
  return false;
}

// Press and current position are equal, so the data shows no movement since the press. Without a
// main camera both keep the default position.
Engine::PointerEventData PointerAt(Engine::Object& target) {
  Engine::PointerEventData data;
  if (const Engine::Camera* camera = Engine::Camera::Main())
    data.Position = Engine::Vector2(camera->WorldToScreenPoint(target.GetTransform().Position()));
  data.PressPosition = data.Position;
  data.Hovered = &target;
  data.Pressed = &target;
  data.EligibleForClick = true;
  return data;
}

// Does nothing when no handler is found, since dynamic_cast of null is null. The event data
// describes the target passed in, even if the handler sits on another object.
template <class Handler, class Call>
void Send(Engine::Object& target, const Call& call) {
  if (auto* handler = dynamic_cast<Handler*>(Engine::EventSystem::FindHandler<Handler>(&target)))
    call(*handler, PointerAt(target));
}

}  // namespace

// Recurses through the children, and skipping a child drops its whole subtree. The filters and the
// active test apply to children, not to the start node. A node without a usable renderer still
// contributes its position: such a root at x = 0 with a child box from 2 to 3 gives 0 to 3.
Engine::Bounds GetPrefabBounds(Engine::Transform& node, const std::vector<std::string>& ignoredPrefixes,
                               const std::vector<const Engine::TypeInfo*>& ignoredTypes) {
  Engine::Bounds bounds = RendererBounds(node).value_or(Engine::Bounds{node.Position(), node.Position()});
  for (Engine::Transform* child : node.Children()) {
    if (!child->GetObject().ActiveSelf() || Ignored(child->GetObject(), ignoredPrefixes, ignoredTypes)) continue;
    bounds = Grow(bounds, GetPrefabBounds(*child, ignoredPrefixes, ignoredTypes));
  }
  return bounds;
}

bool IsWorldVectorOverGUI(Engine::Vector3 world) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  return Engine::EventSystem::ObjectUnder(Engine::Vector2(camera->WorldToScreenPoint(world))) != nullptr;
}

// The order enter, down, up is that of a real tap. Each event looks up its own handler and gets
// fresh data, so a target that handles just one of them still receives it.
void TriggerPointerEnterDownUpEvents(Engine::Object& target) {
  Send<Engine::IPointerEnterHandler>(target, [](auto& handler, const auto& data) { handler.OnPointerEnter(data); });
  TriggerPointerDownEvent(target);
  TriggerPointerUpEvent(target);
}

void TriggerPointerUpEvent(Engine::Object& target) {
  Send<Engine::IPointerUpHandler>(target, [](auto& handler, const auto& data) { handler.OnPointerUp(data); });
}

void TriggerPointerDownEvent(Engine::Object& target) {
  Send<Engine::IPointerDownHandler>(target, [](auto& handler, const auto& data) { handler.OnPointerDown(data); });
}

// If no canvas is remembered, or it is not an ancestor, the walk runs to the root and includes the
// root's scale. A node scaled 0.5 under a parent scaled 2 gives 1 for that stretch.
Engine::Vector3 LossyScaleInCanvas(const Engine::Transform& transform) {
  const Engine::Transform* stop = canvas.Get();
  Engine::Vector3 scale(1);
  for (const Engine::Transform* node = &transform; node && node != stop; node = node->Parent())
    scale *= node->LocalScale();
  return scale;
}

// Densities of exactly 25 and 1000 are still accepted. Half an inch gives 80 at a density of 160,
// but 5 at a reported 0, where the factor 10 steps in.
float InchesToScreenPoints(float inches) {
  const float dpi = Kelvorin::DeviceServices::Current().ScreenDpi();
  return inches * (dpi < 25 || dpi > 1000 ? 10 : dpi);
}

bool IsWorldVectorInScreen(Engine::Vector3 world) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  // Dividing pixels by the pixel size gives fractions of the view, so 0 and 1 are its edges, and
  // both count as inside.
  const Engine::Vector2 viewport = Engine::Vector2(camera->WorldToScreenPoint(world)) / camera->PixelSize();
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

Engine::Vector3 ScreenDeltaToWorld(Engine::Vector2 delta, const Engine::Camera* camera) {
  if (!camera) camera = Engine::Camera::Main();
  if (!camera) return Engine::Vector3(0);
  if (!camera->Orthographic)
    throw Engine::NotSupportedError("Non orthographic camera not supported: " + camera->GetObject().Name());
  // OrthographicSize is half the view's height in world units, so this is the world length of one
  // pixel. With size 5 and 1000 pixels of height it is 0.01, and a delta of 50 pixels becomes 0.5.
  const float unit = 2 * camera->OrthographicSize / camera->PixelSize().y;
  return {delta.x * unit, delta.y * unit, 0};
}

void PositionRectTransform(Engine::RectTransform& rect, const Engine::Camera& camera, Engine::Vector3 world) {
  const Engine::Vector2 viewport = Engine::Vector2(camera.WorldToScreenPoint(world)) / camera.PixelSize();
  // Passing the same point as both anchors collapses them, so the rectangle hangs from a single
  // point of its parent and does not stretch with it.
  rect.SetAnchors(viewport, viewport);
}

// The side is 2 * size + 1 texels before clipping: x = 1 with size 3 in a texture 64 wide covers
// columns 0 to 4. A square wholly outside leaves a lower bound above its upper one, so the loops
// write nothing. Apply runs once, after all texels are set.
void SetPixelArea(Engine::Texture& texture, int x, int y, int size, Engine::Color color) {
  const int left = std::max(x - size, 0), right = std::min(x + size, texture.Width() - 1);
  const int bottom = std::max(y - size, 0), top = std::min(y + size, texture.Height() - 1);
  for (int row = bottom; row <= top; ++row)
    for (int column = left; column <= right; ++column) texture.SetPixel(column, row, color);
  texture.Apply();
}

// The casts truncate towards zero, so 3.9 becomes 3 and -0.5 becomes 0.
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
    // The error_code overload reports a failed query as false instead of throwing, so an entry
    // that cannot be examined is skipped like a folder.
    if (!std::filesystem::is_regular_file(path, error)) continue;
    const bool wanted = std::any_of(extensions.begin(), extensions.end(), [&](const std::string& extension) {
      // The extension is compared with its leading dot and exact case: "png" or ".PNG" does not
      // match "a.png".
      return extension.empty() || path.extension() == extension;
    });
    if (wanted) found.push_back(path);
  }
  // Descending order swaps the operands rather than negating the comparison, because std::sort
  // needs equal names to compare false both ways. Names are ordered as text, so "10" comes before
  // "9".
  if (sortMode == 0 || sortMode == 1) {
    std::sort(found.begin(), found.end(),
              [&](const auto& a, const auto& b) { return sortMode == 1 ? a.stem() < b.stem() : b.stem() < a.stem(); });
  }
  std::vector<std::string> paths;
  paths.reserve(found.size());
  for (const auto& path : found) paths.push_back(path.string());
  return paths;
}

std::string ReadFromFile(std::string_view name) {
  std::string url(name);
  if (!url.starts_with("File:") && !url.starts_with("jar:")) url = "File://" + url;
  if (url.starts_with("jar:")) throw Engine::NotSupportedError("archives cannot be read here: " + url);
  std::string_view path(url);
  path.remove_prefix(5);
  if (path.starts_with("//")) path.remove_prefix(2);
  Platform::FileSystem files;
  auto read = files.ReadFile(std::filesystem::path(path));
  if (!read) throw Engine::GeneralError(read.Status.Describe());
  return std::move(read.Value);
}

// The last, short block makes read fail but leaves gcount above 0, so it is still written: 20000
// bytes go out as 16384 and then 3616. The next read yields 0 and ends the loop.
void CopyTo(std::istream& from, std::ostream& to) {
  char block[16384];
  while (from.read(block, sizeof block) || from.gcount() > 0) to.write(block, from.gcount());
}

// Settings go before the files, so they are already deleted if a file cannot be. The folder itself
// stays, and the first entry that fails to delete ends the loop, leaving later ones in place.
void ResetApp() {
  const std::filesystem::path folder = Platform::DataFolder();
  Platform::Log::Warning("Deleting everything from: " + folder.string());
  Kelvorin::SDK::KelvorinPrefs::DeleteAll();
  std::error_code error;
  // If the folder cannot be opened, the iterator starts at its end and sets the error, so the loop
  // is skipped and the failure is logged below.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::remove_all(entry.path(), error);
    if (error) break;
  }
  if (error) Platform::Log::Error("Unable to to delete files from: " + folder.string() + error.message());
}

}  // namespace GameUtils
