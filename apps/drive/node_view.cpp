#include <algorithm>

#include "drive/node_query.h"
#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace TessaryApp {

bool IsShown(const Engine::Object& object) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return false;
  const Engine::Vector3 scale = object.GetTransform().LossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  return Engine::CanvasGroup::StateAt(object).Alpha > 0;
}

std::optional<NodeView> Describe(Engine::Object& object) {
  NodeView view{.Object = &object};
  if (auto* text = object.GetComponent<Engine::Text>()) {
    view.Text = text->Shown();
    view.TextFits = text->Layout().Fits;
  }
  const float height = static_cast<float>(Engine::Screen::Height());
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object.GetTransform())) {
    auto* canvas = object.GetComponentInParent<Engine::Canvas>();
    if (!canvas) return std::nullopt;
    const auto corners = rect->WorldCorners();
    Engine::Vector2 low{1e9F}, high{-1e9F};
    for (const Engine::Vector3& corner : corners) {
      // An overlay canvas is laid out in screen pixels; a camera canvas goes through its camera.
      Engine::Vector3 screen = corner;
      if (canvas->RootCanvas().RenderMode() != Engine::CanvasRenderMode::ScreenSpaceOverlay) {
        const Engine::Vector4 clip =
            canvas->RootCanvas().ProjectionMatrix() * canvas->RootCanvas().ViewMatrix() * Engine::Vector4(corner, 1);
        if (clip.w <= 0) return std::nullopt;
        screen = {(clip.x / clip.w * 0.5F + 0.5F) * Engine::Screen::Width(), (clip.y / clip.w * 0.5F + 0.5F) * height,
                  0};
      }
      low = glm::min(low, Engine::Vector2(screen));
      high = glm::max(high, Engine::Vector2(screen));
    }
    view.Bounds = {low.x, height - high.y, high.x - low.x, high.y - low.y};
    return view;
  }
  // A 3D object: its origin as the main camera sees it.
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return std::nullopt;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
  if (screen.z <= 0) return std::nullopt;
  view.Bounds = {screen.x, height - screen.y, 0, 0};
  return view;
}

namespace {

/// How far `inner` must move along one screen axis to lie inside [low, high]; a node larger than the span lines up
/// with its start.
float Shift(float innerLow, float innerHigh, float low, float high) {
  if (innerHigh - innerLow > high - low || innerLow < low) return low - innerLow;
  if (innerHigh > high) return high - innerHigh;
  return 0;
}

}  // namespace

bool ScrollIntoView(Engine::Object& object) {
  bool moved = false;
  for (Engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent()) {
    auto* scroll = parent->GetObject().GetComponent<Engine::ScrollRect>();
    if (!scroll || !scroll->IsActiveAndEnabled() || !scroll->Content()) continue;
    Engine::Object& port = scroll->Viewport() ? scroll->Viewport()->GetObject() : scroll->GetObject();
    const auto node = Describe(object), viewport = Describe(port);
    if (!node || !viewport) continue;
    const Engine::Rect n = node->Bounds, v = viewport->Bounds;
    const float dx = scroll->Horizontal() ? Shift(n.x, n.x + n.width, v.x, v.x + v.width) : 0;
    const float dy = scroll->Vertical() ? Shift(n.y, n.y + n.height, v.y, v.y + v.height) : 0;
    if (dx == 0 && dy == 0) continue;
    // Screen pixels run down from the top; the overlay canvas's world runs up in the same pixels.
    Engine::Transform& content = *scroll->Content();
    content.SetPosition(content.Position() + Engine::Vector3(dx, -dy, 0));
    scroll->SetVelocity({0, 0});
    moved = true;
  }
  return moved;
}

}  // namespace TessaryApp
