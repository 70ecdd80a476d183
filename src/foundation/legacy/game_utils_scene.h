#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace Engine {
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
/// Does nothing.
inline void SetCurrentSceneDirty() {}

/// The canvas search: `FindInCanvasInit` remembers the object "Canvas"; the searches look below it by name.
void FindInCanvasInit();
Engine::Transform* FindInCanvas(std::string_view name);
Engine::Object* FindInCanvasGO(std::string_view name);
/// Forgets the remembered canvas.
void FindInCanvasFinalize();
/// Clears a name index that is never made; does nothing.
inline void InitCanvasItems() {}
/// The product of the local scales from the node up to, not including, the remembered canvas.
Engine::Vector3 LossyScaleInCanvas(const Engine::Transform& transform);

/// Inches times the screen's dots per inch, or times 10 when the reported density is below 25 or above 1000.
float InchesToScreenPoints(float inches);
/// The main camera's viewport point of `world` lies within [0, 1] on both axes.
bool IsWorldVectorInScreen(Engine::Vector3 world);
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
/// Logs "Deleting everything from: <folder>", deletes every stored setting, then every file and folder in the
/// data folder; a failure is logged as "Unable to to delete files from: <folder><message>".
void ResetApp();

}  // namespace GameUtils
