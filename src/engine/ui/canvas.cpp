/*
 * Sizes, places and orders the canvases. Enabled canvases sit in a file-local registry that
 * OnEnable and OnDisable maintain and the static methods read. View, projection, ray and scale
 * queries go through the root canvas, whose mode, camera and factor count for the whole tree.
 * Setters that change the fit store their value first and then call FitToScreen, which writes the
 * root rectangle. DrawOrder refits the enabled canvases before it sorts those that draw as their
 * own unit.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <string>

#include "engine/render/components/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_screen.h"

namespace Engine {
namespace {

// Holds handles, not pointers, so an entry whose canvas is gone reads as null; Enabled skips such
// entries and OnEnable and OnDisable drop them.
std::vector<Handle<Canvas>>& Registry() {
  static std::vector<Handle<Canvas>> canvases;
  return canvases;
}

/// The camera the canvas's tree draws through; null when it draws straight to the screen.
const UiCamera* DrawingCamera(const Canvas& canvas) {
  // The pointer returned below leads into the root's own camera_, so don't keep it across a
  // SetWorldCamera call.
  if (!canvas.DrawsThroughCamera()) return nullptr;
  const std::optional<UiCamera>& camera = canvas.RootCanvas().WorldCamera();
  return camera ? &*camera : nullptr;
}

/// Scene index, then sibling indices from the root down: sorts objects in hierarchy order.
std::vector<int> HierarchyKey(const Object& object) {
  // Collected from the object upwards and then reversed. A child with sibling index 1 under a
  // scene root with index 2, in the first scene, gives {0, 2, 1}. Vectors compare element by
  // element and a prefix sorts first, so a parent comes before its children.
  std::vector<int> key;
  for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) key.push_back(node->SiblingIndex());
  const auto scenes = SceneManager::Loaded();
  // A scene that isn't in the list yields the list's size as index, which sorts the object after
  // those of loaded scenes.
  const auto scene = std::find(scenes.begin(), scenes.end(), object.GetScene());
  key.push_back(static_cast<int>(scene - scenes.begin()));
  std::reverse(key.begin(), key.end());
  return key;
}

// Shared by the overlay projection, which maps z from 0 to this depth onto clip z from 0 to 1, and
// by ScreenRay, which starts its ray at minus this depth.
constexpr float kOverlayDepth = 10000;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Property<CanvasRenderMode>("renderMode", &Canvas::RenderMode, &Canvas::SetRenderMode)
      .Property<int>("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
      .Property<bool>("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
      .Property<float>("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
      .Property<bool>("pixelPerfect", &Canvas::PixelPerfect, &Canvas::SetPixelPerfect)
      .Field("backdropCamera", &Canvas::BackdropCamera);
}

bool Canvas::IsBackdrop() const { return static_cast<bool>(RootCanvas().BackdropCamera); }

void Canvas::SetRenderMode(CanvasRenderMode mode) {
  renderMode_ = mode;
  FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  FitToScreen();
}

void Canvas::SetWorldCamera(std::optional<UiCamera> camera) {
  camera_ = camera;
  FitToScreen();
}

float Canvas::ScaleFactor() const {
  // Recurses one step at most, because the root canvas is its own root.
  if (!IsRootCanvas()) return RootCanvas().ScaleFactor();
  const auto* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->Enabled() ? scaler->FactorFor(UiScreen::Size()) : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is rejected too. The throw comes before the assignment, so a
  // bad factor leaves the old one in place.
  if (!(factor > 0)) throw ArgumentError("scale factor must be positive: factor=" + std::to_string(factor));
  scaleFactor_ = factor;
  FitToScreen();
}

float Canvas::PixelScale() const { return ScaleFactor() * UiScreen::Density(); }

bool Canvas::IsRootCanvas() const { return &RootCanvas() == this; }

Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas&>(*this).RootCanvas()); }

// Climbs all the way up instead of stopping at the first hit, so the last enabled canvas found,
// the topmost, wins. Disabled or inactive ones are passed over, and with none above, the canvas
// itself is returned even if it is disabled.
const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const Transform* node = GetTransform().Parent(); node; node = node->Parent())
    for (const Canvas* canvas : node->GetObject().GetComponents<Canvas>())
      if (canvas->IsActiveAndEnabled()) root = canvas;
  return *root;
}

bool Canvas::DrawsThroughCamera() const {
  const Canvas& root = RootCanvas();
  return root.renderMode_ == CanvasRenderMode::ScreenSpaceCamera && root.camera_.has_value();
}

RectTransform& Canvas::GetRectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  // Throws where FitToScreen quietly returns, so callers of this method can rely on the reference.
  if (!rect) throw InvalidOperationError("a canvas needs a rectangle transform: name=" + Name());
  return *rect;
}

Matrix4 Canvas::ViewMatrix() const {
  const UiCamera* camera = DrawingCamera(*this);
  return camera ? camera->View() : Matrix4(1);
}

Matrix4 Canvas::ProjectionMatrix() const {
  // At least one pixel a side, so that neither the aspect nor the scales below divide by zero.
  const Vector2 screen = glm::max(UiScreen::Size(), Vector2(1));
  if (const UiCamera* camera = DrawingCamera(*this)) return camera->Projection(screen.x / screen.y);
  // Screen pixels to clip space, origin bottom-left.
  Matrix4 projection(1);
  // Indexed column first, with column 3 as the translation. On a screen 1000 wide, x = 250 becomes
  // 250 * 2 / 1000 - 1 = -0.5.
  projection[0][0] = 2 / screen.x;
  projection[1][1] = 2 / screen.y;
  projection[2][2] = 1 / kOverlayDepth;
  projection[3][0] = -1;
  projection[3][1] = -1;
  return projection;
}

UiRay Canvas::ScreenRay(Vector2 screenPoint) const {
  if (const UiCamera* camera = DrawingCamera(*this)) return camera->ScreenRay(screenPoint, UiScreen::Size());
  return {Vector3(screenPoint, -kOverlayDepth), Vector3(0, 0, 1)};
}

// Without a camera, a 1080 by 1920 screen at factor 2 gives a rectangle of 540 by 960 units,
// scaled by 2 and centred at (540, 960, 0). Nested canvases are left alone, as they live in their
// root's space.
void Canvas::FitToScreen() {
  if (!IsRootCanvas()) return;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) return;
  const Vector2 screen = UiScreen::Size();
  const float scale = ScaleFactor();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5F, 0.5F});
  rect->SetSizeDelta(screen / scale);

  Vector3 position(screen * 0.5F, 0);
  Quaternion rotation(1, 0, 0, 0);
  float worldScale = scale;
  if (const UiCamera* camera = DrawingCamera(*this)) {
    position = camera->Position + camera->Rotation * Vector3(0, 0, planeDistance_);
    rotation = camera->Rotation;
    // Converts screen pixels to world units at the plane. If the camera sees 20 units of height
    // there, the screen is 1000 high and the factor is 2, the scale is 2 * 20 / 1000 = 0.04, and
    // the 500 unit high rectangle spans exactly 20.
    worldScale = scale * camera->ViewHeightAt(planeDistance_) / std::max(screen.y, 1.0F);
  }
  // Every setter counts as a change to the graphics below, so set only what differs.
  if (rect->LocalScale() != Vector3(worldScale)) rect->SetLocalScale(Vector3(worldScale));
  if (rect->Rotation() != rotation) rect->SetRotation(rotation);
  if (rect->Position() != position) rect->SetPosition(position);
}

std::vector<Canvas*> Canvas::Enabled() {
  std::vector<Canvas*> enabled;
  for (const Handle<Canvas>& handle : Registry())
    if (Canvas* canvas = handle.Get(); canvas && canvas->IsActiveAndEnabled()) enabled.push_back(canvas);
  return enabled;
}

void Canvas::FitAllToScreen() {
  for (Canvas* canvas : Enabled()) canvas->FitToScreen();
}

// Fits first, so the order comes with up-to-date rectangles. Backdrop canvases are in the list as
// well; IsBackdrop tells them apart.
std::vector<Canvas*> Canvas::DrawOrder() {
  FitAllToScreen();
  struct Entry {
    Canvas* canvas;
    bool overlay;
    std::vector<int> hierarchy;
  };
  std::vector<Entry> entries;
  for (Canvas* canvas : Enabled())
    if (canvas->DrawsOwnUnit())
      entries.push_back({canvas, !canvas->DrawsThroughCamera(), HierarchyKey(canvas->GetObject())});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Camera canvases sort first whatever their sorting order: one with order 5 still comes before
    // an overlay with order 0.
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.canvas->sortingOrder_ != b.canvas->sortingOrder_) return a.canvas->sortingOrder_ < b.canvas->sortingOrder_;
    return a.hierarchy < b.hierarchy;
  });
  std::vector<Canvas*> order;
  order.reserve(entries.size());
  for (const Entry& entry : entries) order.push_back(entry.canvas);
  return order;
}

// Called for its throw alone, so a canvas without a rectangle transform fails at once.
void Canvas::Awake() { GetRectTransform(); }

void Canvas::OnEnable() {
  auto& registry = Registry();
  std::erase_if(registry, [](const Handle<Canvas>& handle) { return !handle; });
  registry.push_back(this);
  // Fits after registering, since the screen may have changed while the canvas was disabled.
  FitToScreen();
}

void Canvas::OnDisable() {
  std::erase_if(Registry(), [this](const Handle<Canvas>& handle) { return !handle || handle.Get() == this; });
}

}  // namespace Engine
