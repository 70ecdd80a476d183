/*
 * Polls the ad and game managers each frame to decide what the menu shows, while panel switching
 * happens on demand through `ShowPanel`. `Awake` sets the closed starting state, which `Update`
 * corrects for the roots and the paint button but never for the panels.
 */
#include "tools/debug_menu/debug_runtime_menu.h"

#include "ads/ad_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/component_logging.h"
#include "game/tessary_manager.h"
#include "tools/debug_menu/auto_paint.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::LogMessage;

void DebugRuntimeMenu::Describe(Engine::Fields<DebugRuntimeMenu>& fields) {
  fields.Field("Roots", &DebugRuntimeMenu::Roots)
      .Field("PanelsRoot", &DebugRuntimeMenu::PanelsRoot)
      .Field("RequestPaint", &DebugRuntimeMenu::RequestPaint)
      .Operation("RequestCurrentPaintPaint", &DebugRuntimeMenu::RequestCurrentPaintPaint)
      .Operation("ShowPanel", &DebugRuntimeMenu::ShowPanel);
}

void DebugRuntimeMenu::Awake() {
  SingletonComponent::Awake();
  if (RequestPaint) RequestPaint->GetObject().SetActive(false);
  if (PanelsRoot)
    for (Engine::Transform* child : PanelsRoot->GetTransform().Children()) child->GetObject().SetActive(false);
}

void DebugRuntimeMenu::Update() {
  // Without an ad manager the roots keep the active state they already have.
  if (const AdManager* ads = AdManager::Instance()) {
    const bool show = !ads->IsPlayingAd();
    for (const auto& root : Roots)
      if (root) root->GetObject().SetActive(show);
  }
  if (!RequestPaint) return;
  const TessaryManager* game = TessaryManager::Instance();
  // A missing game manager counts as not painting, so the button is then hidden.
  const bool painting = game && (game->State() == GameState::Create || game->State() == GameState::Edit);
  // The state is written only when it differs, so steady frames make no `SetActive` call.
  if (RequestPaint->GetObject().ActiveSelf() != painting) RequestPaint->GetObject().SetActive(painting);
}

void DebugRuntimeMenu::RequestCurrentPaintPaint() {
  LogMessage(*this, "Requesting automatic painting for current rock");
  ColorAreas::Perform(0.25F);
}

}  // namespace Tessary

namespace Tessary {

void DebugRuntimeMenu::ShowPanel(const std::string& name) {
  if (!PanelsRoot) return;
  for (Engine::Transform* child : PanelsRoot->GetTransform().Children()) {
    Engine::Object& panel = child->GetObject();
    // One expression opens, closes and toggles: with "A" open, asking for "B" gives A false and B
    // true, and asking for "B" again gives B false. A name that matches no child closes them all.
    panel.SetActive(panel.Name() == name && !panel.ActiveSelf());
  }
}

}  // namespace Tessary
