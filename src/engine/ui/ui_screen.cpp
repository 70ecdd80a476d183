/*
 * Holds the one screen size and density shared by all canvases, with a version that lets readers
 * such as the UI renderer notice a change.
 */
#include "engine/ui/ui_screen.h"

#include <string>

#include "engine/core/failure.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

Vector2 screenSize{540, 960};
float screenDensity = 1;
uint64_t screenVersion = 1;

}  // namespace

Vector2 UiScreen::Size() { return screenSize; }

float UiScreen::Density() { return screenDensity; }

uint64_t UiScreen::Version() { return screenVersion; }

void UiScreen::Set(Vector2 size, float density) {
  // Written as a negated test so that NaN, for which `> 0` is false, is rejected too.
  if (!(size.x > 0 && size.y > 0 && density > 0))
    throw ArgumentError("screen size and density must be positive: width=" + std::to_string(size.x) +
                        ", height=" + std::to_string(size.y) + ", density=" + std::to_string(density));
  if (size == screenSize && density == screenDensity) return;
  screenSize = size;
  screenDensity = density;
  ++screenVersion;
  Canvas::FitAllToScreen();
}

}  // namespace Engine
