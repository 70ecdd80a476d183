#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

/// The root UI canvas object, found once by name and cached while it lives.
namespace Kelvorin::SDK::Utilities::CanvasUtils {

inline constexpr std::string_view DEFAULT_CANVAS_NAME = "Canvas";

/// `Init`, then the cached canvas node; null when none was found.
Engine::Transform* GetCanvas();
/// `SetCanvas(DEFAULT_CANVAS_NAME)` unless a live canvas is cached.
void Init();
/// Logs "Initializing CanvasUtils", then caches the node of the first active object of that name in the loaded
/// scenes; without one, logs the error "CanvasUtils Couldn't find object: <name>" and keeps the cache as it was.
void SetCanvas(std::string_view gameObjectName);
/// `Init`, then the first node of that name below the canvas. Throws NullError when there is no canvas.
Engine::Transform* FindInCanvas(std::string_view targetName);
/// The object of `FindInCanvas`; throws NullError when nothing matches.
Engine::Object& FindEntityInCanvas(std::string_view targetName);
/// The product, axis by axis, of the local scales of the node and its ancestors below the canvas node.
Engine::Vector3 LossyScaleInCanvas(const Engine::Transform& transform);

}  // namespace Kelvorin::SDK::Utilities::CanvasUtils
