/*
 * Moves the edges of panels away from the unsafe parts of the screen and from ad banners. Start
 * stores the authored offsets and opens the ready gate, then the subclass's Fix turns an inset in
 * pixels into canvas units and applies it. Each Fix computes from the stored offsets rather than
 * the current ones, which is what makes it repeatable.
 */
#include "ui/layout/safe_area_resizers.h"

#include <string>

#include "ads/ad_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "foundation/collections/screen_utils.h"
#include "platform/log.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::Utilities::ScreenUtils::GetScreenSize;

// Zero is accepted, so that a vanished inset still puts the edges back to their authored offsets.
bool Refused(const SafeAreaResizer& resizer, float offset) {
  if (offset >= 0) return false;
  Platform::Log::Warning(resizer.Type().Name + ": negative safe-area offset " + std::to_string(offset) + " [" +
                         resizer.Name() + "]");
  return true;
}

}  // namespace

void SafeAreaResizer::Describe(Engine::Fields<SafeAreaResizer>& fields) {
  fields.Field("resizeTop", &SafeAreaResizer::resizeTop)
      .Field("resizeBottom", &SafeAreaResizer::resizeBottom)
      .Field("ignoreBanner", &SafeAreaResizer::ignoreBanner);
}

void SafeAreaResizer::Start() {
  if (Engine::RectTransform* rect = Rect()) {
    origOffsetMin = rect->OffsetMin();
    origOffsetMax = rect->OffsetMax();
  }
  // Set only after the offsets are stored: a Fix from an earlier OnEnable would otherwise place
  // the edges relative to zero.
  ready = true;
  Fix();
}

Engine::RectTransform* SafeAreaResizer::Rect() const { return dynamic_cast<Engine::RectTransform*>(&GetTransform()); }

float SafeAreaResizer::WorldScaleCorrection(const Engine::Component& scaler) const {
  const float own = GetTransform().LossyScale().y;
  return own != 0 ? scaler.GetTransform().LossyScale().y / own : 1;
}

void ResizeBySafeAreaBottom::Fix() {
  Engine::RectTransform* rect = Rect();
  if (!ready || !rect) return;
  const auto* scaler = GetComponentInParent<Engine::CanvasScaler>();
  if (!scaler) return;
  const Engine::Vector2 screen = GetScreenSize();
  const Engine::Vector2 reference = scaler->ReferenceResolution();
  // Follows the side that the canvas scaler mainly matches. A reference height of 1000 on a screen
  // 2000 pixels high gives 0.5, so an inset of 100 pixels moves the edges by 50 units, before the
  // world-scale correction.
  float factor = scaler->MatchWidthOrHeight() > 0.5F ? reference.y / screen.y : reference.x / screen.x;
  factor *= WorldScaleCorrection(*scaler);
  float inset = DEBUG ? 102.0F : Engine::SafeArea::Get().y;
  if (!ignoreBanner) inset += static_cast<float>(AdManager::BannerHeightBottom());
  const float offset = factor * inset;
  if (Refused(*this, offset)) return;
  // Moving both edges by the same offset shifts the panel and keeps its height; moving one alone
  // changes the height.
  if (resizeBottom) rect->SetOffsetMin({origOffsetMin.x, origOffsetMin.y + offset});
  if (resizeTop) rect->SetOffsetMax({origOffsetMax.x, origOffsetMax.y + offset});
}

void ResizeBySafeAreaTop::Fix() {
  Engine::RectTransform* rect = Rect();
  if (!ready || !rect) return;
  // The authored vertical offsets come back first, so a missing scaler or a refused offset leaves
  // the panel as authored and not at an earlier inset.
  if (resizeBottom) rect->SetOffsetMin({rect->OffsetMin().x, origOffsetMin.y});
  if (resizeTop) rect->SetOffsetMax({rect->OffsetMax().x, origOffsetMax.y});
  const auto* scaler = GetComponentInParent<Engine::CanvasScaler>();
  if (!scaler) return;
  const Engine::Vector2 screen = GetScreenSize();
  const float factor = scaler->ReferenceResolution().x / screen.x * WorldScaleCorrection(*scaler);
  // The safe area's upper end is measured from the bottom, so the inset is what remains above it:
  // a screen 2400 high with a safe area ending at 2300 gives 100. In the preview, a screen lower
  // than 2304 gives a negative inset, which is refused unless the banner's height makes up for it.
  float inset = screen.y - (DEBUG ? 2304.0F : Engine::SafeArea::Get().Max().y);
  if (!ignoreBanner) inset += static_cast<float>(AdManager::BannerHeightTop());
  const float offset = factor * inset;
  if (Refused(*this, offset)) return;
  if (resizeBottom) rect->SetOffsetMin({rect->OffsetMin().x, origOffsetMin.y - offset});
  if (resizeTop) rect->SetOffsetMax({rect->OffsetMax().x, origOffsetMax.y - offset});
}

}  // namespace Tessary
