/*
 * Fits direct children to their owner's height, either by scaling them or by making them squares.
 * Both updates run every frame but do nothing until Changed reports a new rectangle, which it also
 * stores in the component's seen_. The children are collected afresh on each such change, so one
 * added in between is fitted at the owner's next change.
 */
#include "ui/layout/children_by_height.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Tessary {
namespace {

/// The rectangle when it differs from `seen`, which then takes it; null otherwise or without a rectangle.
const Engine::RectTransform* Changed(const Engine::Component& owner, Engine::Rect& seen) {
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(&owner.GetTransform());
  if (!rect) return nullptr;
  const Engine::Rect now = rect->Rect();
  // Position counts as well as size, so a plain move also refits the children. seen_ starts as a
  // zero rectangle, so the first non-zero layout passes as a change.
  if (now.x == seen.x && now.y == seen.y && now.width == seen.width && now.height == seen.height) return nullptr;
  seen = now;
  return rect;
}

std::vector<Engine::RectTransform*> ChildRects(const Engine::Component& owner) {
  std::vector<Engine::RectTransform*> found;
  for (Engine::Transform* child : owner.GetTransform().Children())
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) found.push_back(rect);
  return found;
}

}  // namespace

void ScaleChildrenByHeight::Update() {
  const Engine::RectTransform* own = Changed(*this, seen_);
  if (!own) return;
  const float height = own->Rect().height;
  for (Engine::RectTransform* child : ChildRects(*this)) {
    const float childHeight = child->Rect().height;
    // A child without height would divide by zero, so it keeps its scale.
    if (childHeight <= 0) continue;
    // An owner 200 high gives a child 50 high a scale of 4 and one 400 high a scale of 0.5.
    const float scale = height / childHeight;
    child->SetLocalScale({scale, scale, 1});
  }
}

void ResizeChildrenByHeight::Describe(Engine::Fields<ResizeChildrenByHeight>& fields) {
  fields.Field("maxSize", &ResizeChildrenByHeight::maxSize);
}

void ResizeChildrenByHeight::Update() {
  const Engine::RectTransform* own = Changed(*this, seen_);
  if (!own) return;
  const float height = own->Rect().height;
  // With maxSize 80, a height of 120 gives squares of 80 and a height of 60 gives squares of 60.
  const float side = maxSize != 0 ? std::min(height, maxSize) : height;
  for (Engine::RectTransform* child : ChildRects(*this)) {
    child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, side);
    child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, side);
  }
}

}  // namespace Tessary
