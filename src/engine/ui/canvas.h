#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace Engine {

class Camera;

enum class CanvasRenderMode {
  /// World position is the screen pixel, origin bottom-left; drawn over everything else.
  ScreenSpaceOverlay,
  /// Placed `PlaneDistance` in front of a camera, filling its view, and drawn through it. Without a camera it
  /// behaves as an overlay.
  ScreenSpaceCamera,
};

/// The root of a tree of graphics that draw together. A root canvas (one with no enabled canvas above it) sizes
/// and places its own rectangle to cover the screen, in canvas units: screen pixels divided by the scale factor.
/// The picture is drawn at the drawable's resolution, `ScaleFactor() * UiScreen::Density()` pixels a canvas unit.
///
/// Canvases draw in order of sorting order, lowest first; camera canvases before overlays; ties in hierarchy
/// order. A nested canvas draws as part of its parent's tree unless it overrides sorting, and then with its own
/// sorting order. A canvas needs a `RectTransform`.
class Canvas : public ComponentOf<Canvas> {
 public:
  static void Describe(Fields<Canvas>& fields);

  CanvasRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  /// World units from the camera to the canvas, in camera mode.
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);
  const std::optional<UiCamera>& WorldCamera() const { return camera_; }
  void SetWorldCamera(std::optional<UiCamera> camera);
  /// Moves graphics onto whole drawable pixels, so that edges between pixels stay crisp at any scale.
  bool PixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

  /// Screen pixels per canvas unit. A root canvas takes it from its enabled `CanvasScaler`, else from
  /// `SetScaleFactor`; a nested canvas uses its root's.
  float ScaleFactor() const;
  /// For a root canvas without a scaler. Throws ArgumentError unless positive.
  void SetScaleFactor(float factor);
  /// Drawable pixels per canvas unit: the scale factor times the screen density.
  float PixelScale() const;

  bool IsRootCanvas() const;
  /// The topmost enabled canvas above this one, or this one.
  Canvas& RootCanvas();
  const Canvas& RootCanvas() const;
  /// Whether this canvas draws as its own unit: it is a root or overrides sorting.
  bool DrawsOwnUnit() const { return IsRootCanvas() || overrideSorting_; }
  /// The mode its root draws with, camera mode without a camera counting as an overlay.
  bool DrawsThroughCamera() const;

  RectTransform& GetRectTransform() const;

  /// A root canvas with a backdrop camera is a picture behind that camera's world: it draws inside the camera's
  /// pass, after the clear and before any mesh, filling the camera's viewport as an overlay fills the screen, and
  /// not with the other canvases. Pointing it at another camera moves it into that camera's pictures.
  Handle<Camera> BackdropCamera;
  /// Whether this canvas's root has a live backdrop camera.
  bool IsBackdrop() const;

  /// The root canvas's view and projection over a target of `aspect`.
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;
  /// The world ray under a screen point, origin bottom-left.
  UiRay ScreenRay(Vector2 screenPoint) const;

  /// Makes a root canvas cover the screen again now. Runs by itself on screen, scaler and mode changes.
  void FitToScreen();

  /// Enabled canvases on active objects that draw as their own unit, in drawing order. Root canvases are fitted to
  /// the screen first.
  static std::vector<Canvas*> DrawOrder();
  /// Every enabled canvas on an active object.
  static std::vector<Canvas*> Enabled();
  /// Fits every root canvas to the screen.
  static void FitAllToScreen();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float planeDistance_ = 100;
  std::optional<UiCamera> camera_;
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1;
};

template <>
struct EnumNames<CanvasRenderMode> {
  static constexpr std::pair<CanvasRenderMode, const char*> Table[] = {
      {CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
      {CanvasRenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}};
};

}  // namespace Engine
