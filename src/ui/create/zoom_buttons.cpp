/*
 * Shows the zoom-in and reset buttons by one shared show type and moves the current rock when they
 * are clicked. `Awake` binds the click and the canvas group, `Start` reads the show type and sets
 * the first state, and `Update` goes on toggling only for `OnlyOnZoomed`. Both clicks end in the
 * same static event.
 */
#include "ui/create/zoom_buttons.h"

#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "foundation/math/ease_func.h"
#include "game/tessary_manager.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "ui/create/create_area.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

constexpr float ZoomSeconds = 0.3F;

bool RockZoomed() {
  const MeshPinchPan* zoom = TessaryManager::CurrentZoomPan();
  // No rock counts as not zoomed, so with `OnlyOnZoomed` the reset button hides.
  return zoom && zoom->IsZoomed();
}

void RaiseOnZoom() { ZoomInButton::OnZoom.Invoke(); }

}  // namespace

void ZoomButtonBase::Describe(Engine::Fields<ZoomButtonBase>&) {}

// Has to run before the first `ToggleButton`, which does nothing without a group; hence the calls
// in `Awake`, with the toggling left to `Start`.
void ZoomButtonBase::BindButton(std::function<void()> onClick) {
  _button = GetComponent<Engine::Button>();
  if (Engine::Button* button = _button.Get()) button->OnClick.AddListener(*this, std::move(onClick));
  _group = GetComponent<Engine::CanvasGroup>();
  if (!_group) _group = &GetObject().AddComponent<Engine::CanvasGroup>();
}

// Only the group changes and the object is left active, as the button's own `Update` is what
// brings it back.
void ZoomButtonBase::ToggleButton(bool on) {
  Engine::CanvasGroup* group = _group.Get();
  if (!group) return;
  group->SetAlpha(on ? 1.0F : 0.0F);
  group->SetInteractable(on);
  group->SetBlocksRaycasts(on);
}

bool ZoomButtonBase::IsShown() const {
  const Engine::CanvasGroup* group = _group.Get();
  return group && group->Alpha() > 0 && group->BlocksRaycasts();
}

ResetZoomShowType ZoomButtonBase::ShowTypeInForce() {
  const GameSettings* settings = GameSettings::Current();
  return settings ? settings->CreateAreaUI.GetResetZoomShowType() : CreateAreaUIData::GetRemoteResetZoomType();
}

void ZoomInButton::Describe(Engine::Fields<ZoomInButton>& fields) { fields.Operation("ZoomIn", &ZoomInButton::ZoomIn); }

void ZoomInButton::Awake() {
  BindButton([this] { ZoomIn(); });
}

void ZoomInButton::Start() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  // Without a create area or number panel nothing is bound and `_coloringDone` stays false.
  if (IndexedColoringCreatePanel* panel = create ? create->IndexedColoringCreatePanel.Get() : nullptr)
    panel->NextButtonShowing.AddListener(this, &ZoomInButton::NextButtonShowing);
  Show = ShowTypeInForce();
  // `OnlyOnZoomed` starts with this button on and the reset button off, which suits a rock at
  // rest; `Update` then corrects both.
  ToggleButton(Show != ResetZoomShowType::Always);
}

void ZoomInButton::Update() {
  if (Show != ResetZoomShowType::OnlyOnZoomed) return;
  // Free paint ignores `_coloringDone`. In another mode, with the rock at rest and the next button
  // showing, this gives true && (false || false), so the button hides.
  ToggleButton(!RockZoomed() && (TessaryManager::GameMode() == GameMode::FreePaint || !_coloringDone));
}

void ZoomInButton::ZoomIn() {
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->GoToDefaultZoomIn(ZoomSeconds);
  RaiseOnZoom();
}

void ResetZoomButton::Awake() {
  BindButton([this] { ResetZoom(); });
}

void ResetZoomButton::Start() {
  Show = ShowTypeInForce();
  ToggleButton(Show == ResetZoomShowType::Always);
}

void ResetZoomButton::Update() {
  if (Show == ResetZoomShowType::OnlyOnZoomed) ToggleButton(RockZoomed());
}

void ResetZoomButton::ResetZoom() {
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator())
    animator->GoToOrigin(ZoomSeconds, 0, Kelvorin::Extended::Common::Utilities::EaseFunc::SineEaseOut);
  RaiseOnZoom();
}

}  // namespace Tessary
