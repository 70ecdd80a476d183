/*
 * Fetches the current graphics and settings on each call and runs the painter's full blit,
 * throwing when something it needs is absent, so callers can use the results without null tests.
 */
#include "painting/painter/painter_gpu.h"

#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"

namespace Tessary::PainterGpu {

Engine::Graphics& Graphics() { return Engine::SceneRenderer::Current().Graphics(); }

const GameSettings& Settings() {
  const GameSettings* settings = GameSettings::Current();
  if (!settings) throw Engine::NullError("expected object of GameSettings but entry was null");
  return *settings;
}

void FastPass(const Engine::Texture* reference, const Engine::Material* fast, Engine::RenderTexture* destination) {
  // Checked before Graphics() is called, so an unprepared painter fails with nothing drawn.
  if (!reference || !fast || !destination) throw Engine::InvalidOperationError("the painter is not set up");
  Graphics().Blit(reference, destination, *fast);
}

}  // namespace Tessary::PainterGpu
