/*
 * Keeps the requested frame rate and render scale in static fields and passes the scale on to the
 * live scene renderer. Choosing a quality logs the device's graphics facts, maps its tier to a
 * scale and hands that to the same setter.
 */
#include "foundation/app/app_quality.h"

#include "engine/core/failure.h"
#include "engine/render/components/scene_renderer.h"
#include "foundation/core/text.h"
#include "foundation/hooks/device_services.h"
#include "foundation/logging/log.h"
#include "platform/log.h"

namespace Kelvorin {

void AppQuality::SetFramerate(int target) {
  Platform::Log::Info(Format("SettingApplicationFramerate: target={0}", target));
  targetFrameRate_ = target;
}

void AppQuality::SetRenderScale(float scale) {
  // Stored before the renderer is touched, so the value is kept when Current() throws.
  renderScale_ = scale;
  try {
    Engine::SceneRenderer::Current().RenderScale().SetScale(scale);
  } catch (const Engine::InvalidOperationError&) {  // NOLINT(bugprone-empty-catch)
    // No renderer yet: the one made later reads RenderScale().
  }
}

float SelectQuality::RenderScaleFor(int graphicsTier) {
  switch (graphicsTier) {
    case 0: return 0.65F;
    case 1: return 0.75F;
    // Tier 2 and above end here, and so does a negative value.
    default: return 1.0F;
  }
}

void SelectQuality::Perform() {
  using Extended::Common::Utilities::Log;
  const DeviceServices& device = DeviceServices::Current();
  Log::Message("SelectingQualityLevel");
  Log::Message(Format("GPU Tier: {0}", device.GraphicsTier()));
  Log::Message(Format("Shader Level: {0}", device.ShaderLevel()));
  Log::Message(Format("Graphics Memory Size: {0}", device.GraphicsMemorySize()));
  AppQuality::SetRenderScale(RenderScaleFor(device.GraphicsTier()));
}

}  // namespace Kelvorin
