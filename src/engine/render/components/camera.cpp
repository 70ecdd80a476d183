/*
 * Converts between world and screen through the camera's transform and projection, and ranks the
 * cameras in use. The matrices are computed on each call from the current fields, so changes take
 * effect at once. The pixel size comes from the target texture if there is one, else from the
 * screen, and sets the aspect for both projecting and unprojecting.
 */
#include "engine/render/components/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/projection.h"
#include "engine/scene/object.h"

namespace Engine {

void Camera::Describe(Fields<Camera>& fields) {
  fields.Field("orthographic", &Camera::Orthographic)
      .Field("fieldOfView", &Camera::FieldOfView)
      .Field("orthographicSize", &Camera::OrthographicSize)
      .Field("nearClipPlane", &Camera::NearClipPlane)
      .Field("farClipPlane", &Camera::FarClipPlane)
      .Field("clearFlags", &Camera::ClearFlags)
      .Field("backgroundColor", &Camera::BackgroundColor)
      .Field("depth", &Camera::Depth)
      .Field("cullingMask", &Camera::CullingMask)
      .Field("targetTexture", &Camera::TargetTexture)
      .Field("main", &Camera::IsMain);
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<std::pair<Camera*, size_t>> ranked;
  for (Camera* camera : All())
    if (camera->IsActiveAndEnabled()) ranked.emplace_back(camera, ranked.size());
  // The sort isn't stable, so the listing position breaks ties and cameras of equal depth keep
  // their order.
  std::ranges::sort(ranked, [](const auto& a, const auto& b) {
    return a.first->Depth != b.first->Depth ? a.first->Depth < b.first->Depth : a.second < b.second;
  });
  std::vector<Camera*> cameras;
  cameras.reserve(ranked.size());
  for (const auto& [camera, order] : ranked) cameras.push_back(camera);
  return cameras;
}

// The flag and the name count equally: the first active camera in the listing with either wins.
// Failing that, the one of lowest depth is used, or null when none is active.
Camera* Camera::Main() {
  for (Camera* camera : All())
    if (camera->IsActiveAndEnabled() && (camera->IsMain || camera->Name() == "Main Camera")) return camera;
  const auto cameras = AllCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Vector2 Camera::PixelSize() const {
  if (TargetTexture) return Vector2(TargetTexture->Size());
  return Screen::Size();
}

float Camera::Aspect() const {
  const Vector2 size = PixelSize();
  // A target without height gets a square aspect rather than a division by zero.
  return size.y > 0 ? size.x / size.y : 1;
}

Matrix4 Camera::ProjectionMatrix() const {
  if (Orthographic) return OrthographicProjection(OrthographicSize, Aspect(), NearClipPlane, FarClipPlane);
  return PerspectiveProjection(FieldOfView, Aspect(), NearClipPlane, FarClipPlane);
}

Matrix4 Camera::WorldToCameraMatrix() const {
  const Transform& transform = GetTransform();
  return ViewMatrix(transform.Position(), transform.Rotation());
}

Matrix4 Camera::CameraToWorldMatrix() const {
  const Transform& transform = GetTransform();
  // The object's scale is left out, so scaling a camera doesn't stretch its view.
  return Compose(transform.Position(), transform.Rotation(), Vector3(1));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector4 eye = WorldToCameraMatrix() * Vector4(world, 1);
  const Vector4 clip = ProjectionMatrix() * eye;
  const Vector2 ndc = Vector2(clip) / clip.w;
  // Maps -1..1 onto 0..size, so ndc (0, 0) on an 800 by 600 target gives pixel (400, 300).
  const Vector2 pixel = (ndc + 1.0F) * 0.5F * PixelSize();
  return {pixel, eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 ndc = Vector2(screen) / PixelSize() * 2.0F - 1.0F;
  // Half the height of the view at depth `screen.z`: a 90 degree field of view at depth 2 gives 2.
  // An orthographic view is equally tall at every depth.
  const float halfHeight = Orthographic ? OrthographicSize : screen.z * std::tan(glm::radians(FieldOfView) * 0.5F);
  const Vector3 eye(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, screen.z);
  return Vector3(CameraToWorldMatrix() * Vector4(eye, 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Rays start on the near plane, so nothing between the camera and that plane is met, and hit
  // distances count from there.
  const Vector3 origin = ScreenToWorldPoint({screen, NearClipPlane});
  if (Orthographic) return Ray(origin, GetTransform().Forward());
  return Ray(origin, origin - GetTransform().Position());
}

void Camera::Render() { SceneRenderer::Current().Render(*this); }

}  // namespace Engine
