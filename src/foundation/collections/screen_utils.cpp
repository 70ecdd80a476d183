/*
 * Derives width, height, aspect and a fallback density from one size query, so they all follow the
 * editor's camera when there is one.
 */
#include "foundation/collections/screen_utils.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "foundation/core/text.h"
#include "foundation/hooks/device_services.h"
#include "platform/log.h"

namespace Kelvorin::SDK::Utilities::ScreenUtils {

Engine::Vector2 GetScreenSize() {
  // An editor without a main camera falls through to the screen's own size.
  if (EditorMode::IsInsideEditor())
    if (const Engine::Camera* camera = Engine::Camera::Main()) return camera->PixelSize();
  return Engine::Screen::Size();
}

int ScreenWidth() { return static_cast<int>(GetScreenSize().x); }

int ScreenHeight() { return static_cast<int>(GetScreenSize().y); }

float GetAspectRatio() {
  const Engine::Vector2 size = GetScreenSize();
  return size.x / size.y;
}

// A 1536x2048 screen gives 0.75 and passes; 1080x1920 gives 0.5625 and does not.
bool IsDeviceTabletAspectRatio() { return GetAspectRatio() > 0.66F; }

float GetScreenDPI() {
  const float reported = DeviceServices::Current().ScreenDpi();
  // NaN fails both comparisons and so takes the fallback too.
  if (reported >= 25 && reported <= 1000) return reported;
  // A width of 720 gives about 312; 1080 would give about 469 and is capped at 460.
  const float fallback = std::min(460.0F, static_cast<float>(ScreenWidth()) / 2.65F * 1.15F);
  if (!EditorMode::IsInsideEditor())
    Platform::Log::Warning(Format("Invalid screen DPI {0}, returning {1} instead", reported, fallback));
  return fallback;
}

}  // namespace Kelvorin::SDK::Utilities::ScreenUtils
