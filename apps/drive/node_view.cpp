#include <algorithm>

#include "drive/node_query.h"
#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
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
  if (auto* text = object.GetComponent<Engine::Text>()) view.Text = text->Content();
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

}  // namespace TessaryApp
