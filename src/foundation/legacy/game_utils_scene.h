#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <iosfwd>
#include <map>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/scene/object.h"
#include "platform/events.h"

namespace Engine {
struct TypeInfo;
class CanvasGroup;
class Camera;
class RectTransform;
class Texture;
}  // namespace Engine

// Scene, screen and file helpers of the older code.
namespace GameUtils {

/// What `SafeDestroy` appends to a name, so that the object reads as gone until its destruction completes.
inline constexpr std::string_view DESTROYED_NAME_SUFFIX = "!Old";

/// Alpha 1 or 0; blocks input and is interactable exactly when `on`.
void Enable(Engine::CanvasGroup& group, bool on);
/// `Enable(group, other blocks input)`.
void EnableBy(Engine::CanvasGroup& group, const Engine::CanvasGroup& other);
/// Appends "!Old" to the name, then destroys the object.
void SafeDestroy(Engine::Object& object);
/// True for none or a name ending in "!Old".
bool IsDestroyed(const Engine::Object* object);

/// The main camera's pixel width over its height; 0 without one.
float ScreenRatio();
/// True only inside the editor while the key is held; the desktop game has no editor keys, so false.
bool isEditorLeftControl();
/// Left Shift inside the editor, or the debug panel's skip button held.
bool isEditorLeftShift();
bool isEditorLeftShiftDown();
/// The key held, or pressed this frame, inside the editor only. The platform reports no releases, so a held key
/// reads as its press.
bool isEditorKey(Platform::Key key);
bool isEditorKeyDown(Platform::Key key);
/// Does nothing.
inline void SetCurrentSceneDirty() {}

/// A name index of the canvas search that nothing ever fills.
inline std::map<std::string, Engine::Transform*, std::less<>> canvasItems;

/// The canvas search: `FindInCanvasInit` remembers the object "Canvas"; the searches look below it by name.
void FindInCanvasInit();
Engine::Transform* FindInCanvas(std::string_view name);
Engine::Object* FindInCanvasGO(std::string_view name);
/// Forgets the remembered canvas and its name index.
void FindInCanvasFinalize();
/// Clears a name index that is never made; does nothing.
inline void InitCanvasItems() {}
/// The product of the local scales from the node up to, not including, the remembered canvas.
Engine::Vector3 LossyScaleInCanvas(const Engine::Transform& transform);

/// The world box of the node's enabled mesh renderer (a zero box at its position without one), grown by every
/// active child's, except children whose name starts with one of `ignoredPrefixes` or that carry a component of
/// one of `ignoredTypes`.
Engine::Bounds GetPrefabBounds(Engine::Transform& node, const std::vector<std::string>& ignoredPrefixes = {},
                               const std::vector<const Engine::TypeInfo*>& ignoredTypes = {});

/// Inches times the screen's dots per inch, or times 10 when the reported density is below 25 or above 1000.
float InchesToScreenPoints(float inches);
/// The main camera's viewport point of `world` lies within [0, 1] on both axes.
bool IsWorldVectorInScreen(Engine::Vector3 world);
/// Whether the UI takes raycasts at the main camera's screen point of `world`; false without a camera.
bool IsWorldVectorOverGUI(Engine::Vector3 world);
/// Hands pointer enter, down and up events, or one of them, to the handlers of `target` as a finger at its
/// screen position would.
void TriggerPointerEnterDownUpEvents(Engine::Object& target);
void TriggerPointerUpEvent(Engine::Object& target);
void TriggerPointerDownEvent(Engine::Object& target);

/// A screen delta in world units of an orthographic camera (the main one when none is given); zero without a
/// camera. Throws NotSupportedError "Non orthographic camera not supported: <name>" for a perspective one.
Engine::Vector3 ScreenDeltaToWorld(Engine::Vector2 delta, const Engine::Camera* camera = nullptr);
/// Both anchors of `rect` at the camera's viewport point of `world`.
void PositionRectTransform(Engine::RectTransform& rect, const Engine::Camera& camera, Engine::Vector3 world);
/// Every texel of the square from (x - size, y - size) to (x + size, y + size) set to `color`, clipped to the
/// texture, then applied.
void SetPixelArea(Engine::Texture& texture, int x, int y, int size, Engine::Color color);
void SetPixelArea(Engine::Texture& texture, Engine::Vector2 point, int size, Engine::Color color);

/// Full paths of the folder's files with one of the extensions (".png"; an empty one matches all). Sort mode 1
/// ascending and 0 descending by name without extension, any other unsorted; a missing folder gives none.
std::vector<std::string> GetFileList(const std::filesystem::path& folder, const std::vector<std::string>& extensions,
                                     int sortMode);
/// Obsolete: the text of a local file named by path or URL. A name that starts with neither "File:" nor "jar:"
/// is read as "File://" + name; a "jar:" archive cannot be read here, and throws NotSupportedError, as does a
/// missing file GeneralError.
std::string ReadFromFile(std::string_view name);
/// Copies what is left of `from` to `to` in blocks of 16384 bytes.
void CopyTo(std::istream& from, std::ostream& to);

/// Logs "Deleting everything from: <folder>", deletes every stored setting, then every file and folder in the
/// data folder; a failure is logged as "Unable to to delete files from: <folder><message>".
void ResetApp();

}  // namespace GameUtils
