#pragma once

#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/event_system_handlers.h"

namespace Engine {

class RectTransform;

enum class ScrollMovement {
  /// The content goes wherever it is dragged.
  Unrestricted,
  /// The content may be pulled past its edges, against growing resistance, and springs back.
  Elastic,
  /// The content stops at its edges.
  Clamped,
};

/// Moves a content rectangle inside a viewport by drag and wheel, with inertia after a release.
///
/// Positions are the viewport's local units. The content bounds are its rectangle as the viewport sees it; a content
/// smaller than the viewport counts as the viewport's size, placed by its pivot. Motion runs on real time.
class ScrollRect : public ComponentOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  static void Describe(Fields<ScrollRect>& fields);

  Handle<RectTransform> Content() const { return content_; }
  void SetContent(Handle<RectTransform> content) { content_ = std::move(content); }
  /// The visible area; the object's own rectangle when none.
  Handle<RectTransform> Viewport() const { return viewport_; }
  void SetViewport(Handle<RectTransform> viewport) { viewport_ = std::move(viewport); }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  ScrollMovement MovementType() const { return movement_; }
  void SetMovementType(ScrollMovement movement) { movement_ = movement; }
  /// Seconds an elastic content takes to spring back.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  /// The share of its speed the content keeps after one second of coasting; 0 stops it at once.
  float DecelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float rate) { deceleration_ = Clamp01(rate); }
  /// Viewport units one wheel notch moves the content.
  float ScrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float units) { sensitivity_ = units; }

  /// Units per second along each axis.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2(0); }
  bool IsDragging() const { return dragging_; }

  /// 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedOnAxis(0, position); }
  float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(1, position); }

  /// `anchoredPosition` for the content, moved back within its edges unless the movement is unrestricted.
  Vector2 WithinEdges(Vector2 anchoredPosition) const;
  /// The viewport that is in use, and the content's bounds in its units.
  RectTransform* ViewRect() const;
  Rect ContentBounds() const;

  /// Raised after a frame in which the content or the bounds moved, with the normalised position.
  SceneEvent<Vector2> OnValueChanged;

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// How far the content must move to be within its edges after moving by `delta`.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(int axis, float value);

  Handle<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  float elasticity_ = 0.1F;
  bool inertia_ = true;
  float deceleration_ = 0.135F;
  float sensitivity_ = 20;

  Vector2 velocity_{0};
  bool dragging_ = false;
  Vector2 pointerStart_{0}, contentStart_{0};
  Vector2 previousPosition_{0};
  Rect previousView_, previousContent_;
  bool previousKnown_ = false;
};

template <>
struct EnumNames<ScrollMovement> {
  static constexpr std::pair<ScrollMovement, const char*> Table[] = {{ScrollMovement::Unrestricted, "Unrestricted"},
                                                                     {ScrollMovement::Elastic, "Elastic"},
                                                                     {ScrollMovement::Clamped, "Clamped"}};
};

}  // namespace Engine
