#include "engine/ui/graphic_raycaster.h"

#include <cmath>
#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

/// Where the ray meets the plane of `rect`, in its local units (x, y) and in the world; nullopt when it runs along
/// the plane, the rectangle has no area, or (for a camera's ray) the plane is behind the eye.
struct PlaneHit {
  Vector2 local;
  Vector3 world;
};

std::optional<PlaneHit> HitPlane(const RectTransform& rect, const UiRay& ray, bool forwardOnly) {
  const Matrix4& world = rect.LocalToWorld();
  const Vector3 origin(world[3]), xAxis(world[0]), yAxis(world[1]);
  const Vector3 normal = glm::cross(xAxis, yAxis);
  const float facing = glm::dot(ray.Direction, normal);
  if (glm::length(normal) < 1e-12F || std::abs(facing) < 1e-12F) return std::nullopt;
  const float t = glm::dot(origin - ray.Origin, normal) / facing;
  if (forwardOnly && t < 0) return std::nullopt;
  const Vector3 point = ray.Origin + ray.Direction * t;
  // The point in the plane's own axes, which need not be unit or square to each other.
  const Vector3 offset = point - origin;
  const float xx = glm::dot(xAxis, xAxis), xy = glm::dot(xAxis, yAxis), yy = glm::dot(yAxis, yAxis);
  const float px = glm::dot(offset, xAxis), py = glm::dot(offset, yAxis);
  const float determinant = xx * yy - xy * xy;
  return PlaneHit{{(px * yy - py * xy) / determinant, (py * xx - px * xy) / determinant}, point};
}

}  // namespace

std::vector<GraphicHit> RaycastGraphics(Vector2 screenPoint) {
  std::vector<GraphicHit> hits;
  const std::vector<Canvas*> units = Canvas::DrawOrder();
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
    Canvas& canvas = **unit;
    // A backdrop lies behind the world, so the world's colliders come before it; it takes no touches.
    if (canvas.IsBackdrop()) continue;
    const UiRay ray = canvas.ScreenRay(screenPoint);
    const bool forwardOnly = canvas.DrawsThroughCamera();
    const Matrix4 canvasFromWorld = canvas.RootCanvas().GetTransform().WorldToLocal();
    std::vector<GraphicHit> found;
    WalkCanvas(canvas, [&](const CanvasElement& element) {
      Graphic& graphic = *element.Graphic;
      if (!graphic.RaycastTarget() || !element.Group.BlocksRaycasts) return;
      const RectTransform* rect = graphic.GetRectTransform();
      if (!rect) return;
      rect->UpdateLayout();
      const auto hit = HitPlane(*rect, ray, forwardOnly);
      if (!hit || !rect->Rect().Contains(hit->local)) return;
      if (element.Clip && !element.Clip->Contains(Vector2(canvasFromWorld * Vector4(hit->world, 1)))) return;
      found.push_back({&graphic, &canvas, hit->world});
    });
    hits.insert(hits.end(), found.rbegin(), found.rend());
  }
  return hits;
}

}  // namespace Engine
