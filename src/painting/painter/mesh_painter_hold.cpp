// The long press: an eyedropper in free paint, a tap on release in paint-by-numbers.
#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/create_element_plonket_color.h"
#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "painting/capture/capture_viewer.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/painter_context.h"
#include "ui/create/color_palette.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

/// Canvas units a finger may travel before its hold begins.
constexpr float HoldMovementLimit = 30;

void HideMagnifier() {
  if (CaptureViewer* viewer = PlonketUI::CaptureViewer.Get()) viewer->Hide();
}

}  // namespace

void MeshPainter::OnFingerHeldDown(const Engine::Finger& finger) {
  if (!_isActive) return;
  if (_fingerHeld != -1 && _fingerHeld != finger.Index) return;
  if (finger.TotalMovement > HoldMovementLimit / PlonketUI::canvasScaleFactor) return;
  _fingerHeld = finger.Index;
}

void MeshPainter::OnFingerHeldSet(const Engine::Finger& finger) {
  if (!PainterContext::IsFreePaint() || !_isActive) return;
  if (Engine::Input::FingersDown().size() > 1) {
    _fingerHeld = -1;
    HideMagnifier();
    return;
  }
  if (finger.Index != _fingerHeld) return;

  Engine::Vector3 point{0};
  Engine::Vector2 uv{0};
  if (plonketData_ && !finger.IsOverUi() && RaycastRock(finger.ScreenPosition, point, uv)) {
    const std::shared_ptr<CreateElementPlonketColor> color = plonketData_->GetColor(1, GetColorRefIndex(uv));
    const auto group = color ? color->Group() : nullptr;
    if (group && !group->isGuide) {
      _capturedColor = color;
      if (CaptureViewer* viewer = PlonketUI::CaptureViewer.Get()) viewer->Show(color, finger.ScreenPosition);
      return;
    }
  }
  HideMagnifier();
  _capturedColor = nullptr;
}

void MeshPainter::OnFingerHeldUp(const Engine::Finger& finger) {
  if (finger.Index != _fingerHeld) return;
  // The lift ends the hold whatever the painter's state: a hold left open would keep the rock from turning.
  _fingerHeld = -1;
  if (!_isActive) {
    HideMagnifier();
    _capturedColor = nullptr;
    return;
  }
  if (!PainterContext::IsFreePaint()) {
    OnFingerTap(finger);
    return;
  }
  if (!_capturedColor) return;
  if (ColorPalette* palette = PainterContext::CreatePalette()) palette->ColorCaptured(_capturedColor);
  HideMagnifier();
  _capturedColor = nullptr;
}

}  // namespace Tessary
