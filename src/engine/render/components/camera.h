#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/physics/ray.h"
#include "engine/render/components/layer_mask.h"
#include "engine/render/components/listed.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"

namespace Engine {

/// What a camera does to its target before drawing: clear colour and depth, depth only, or nothing.
enum class CameraClearFlags { Color, Depth, None };

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::pair<CameraClearFlags, const char*> Table[] = {
      {CameraClearFlags::Color, "Color"}, {CameraClearFlags::Depth, "Depth"}, {CameraClearFlags::None, "None"}};
};

/// Draws the renderers of its culling mask, seen from its object along +z with y up (the transform's scale is
/// ignored), into its target texture or, without one, into the game screen's viewport.
///
/// Screen coordinates are pixels from the bottom-left: game pixels for a screen camera, texels for a target. A screen
/// point's z is the distance in front of the camera along its forward axis.
///
/// `SceneRenderer::DrawAll` draws every enabled camera once a frame by `Depth`, lowest first. A disabled camera
/// draws only when asked through `Render`, as icon captures do.
class Camera : public ComponentOf<Camera> {
 public:
  static void Describe(Fields<Camera>& fields);

  bool Orthographic = false;
  /// Vertical, in degrees, for a perspective camera.
  float FieldOfView = 60;
  /// Half the view's height in world units, for an orthographic camera.
  float OrthographicSize = 5;
  float NearClipPlane = 0.3F;
  float FarClipPlane = 1000;
  CameraClearFlags ClearFlags = CameraClearFlags::Color;
  Color BackgroundColor = Color::Black();
  /// Draw order among cameras: higher draws later, over lower.
  float Depth = 0;
  LayerMask CullingMask = LayerMask::Everything();
  /// Null draws to the screen.
  std::shared_ptr<RenderTexture> TargetTexture;
  /// Marks the camera `Main` prefers, as does naming its object "Main Camera".
  bool IsMain = false;

  /// The first active, enabled camera marked or named main; otherwise the one of lowest depth; null when none.
  static Camera* Main();
  /// Active and enabled cameras by depth, lowest first; ties keep the order of creation.
  static std::vector<Camera*> AllCameras();
  /// Every live camera, also inactive and disabled ones.
  static const std::vector<Camera*>& All() { return Listed<Camera>::All(); }

  /// Width and height of what it draws into: game pixels for the screen, texels for a target.
  Vector2 PixelSize() const;
  float Aspect() const;
  Matrix4 ProjectionMatrix() const;
  /// World to eye space.
  Matrix4 WorldToCameraMatrix() const;
  Matrix4 CameraToWorldMatrix() const;

  /// Pixels from the bottom-left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The world point at that pixel, `screen.z` in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// From the near plane through the pixel: away from the eye for a perspective camera, along forward for an
  /// orthographic one.
  Ray ScreenPointToRay(Vector2 screen) const;

  /// Draws this camera now, with the current SceneRenderer, into its target (or the screen), and gives back the
  /// render target and viewport that were current. Works in the middle of an update and on a disabled camera.
  /// Throws InvalidOperationError when no SceneRenderer exists.
  void Render();

 private:
  Listed<Camera> listed_{this};
};

}  // namespace Engine
