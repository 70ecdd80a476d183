#pragma once

#include "engine/core/math.h"

/// The game screen's size and density.
namespace Kelvorin::SDK::Utilities::ScreenUtils {

/// Width and height in game pixels; in the editor, the main camera's pixel size.
Engine::Vector2 GetScreenSize();
/// Truncated toward zero.
int ScreenWidth();
int ScreenHeight();
float GetAspectRatio();
/// Width over height above 0.66.
bool IsDeviceTabletAspectRatio();
/// The platform's dots per inch when within [25, 1000]; otherwise min(460, width / 2.65 * 1.15), with the warning
/// "Invalid screen DPI <reported>, returning <fallback> instead" outside the editor.
float GetScreenDPI();

}  // namespace Kelvorin::SDK::Utilities::ScreenUtils
