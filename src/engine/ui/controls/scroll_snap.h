#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"

namespace Engine {

class RectTransform;
class ScrollRect;

/// Makes the `ScrollRect` on its object settle with one element (an active child of the content) at the
/// viewport's centre, along its horizontal axis, or its vertical one when it scrolls only vertically.
///
/// `OnElementCentered` announces the centred element on the first layout after each enabling, on every instant
/// `ScrollTo`, and whenever a settle brings another element to the centre. Elements at the ends are centred only
/// as far as the scroll rect's edges allow.
class ScrollSnap : public ComponentOf<ScrollSnap> {
 public:
  static void Describe(Fields<ScrollSnap>& fields);

  /// The element centred at the first layout, unless `ScrollTo` named one before.
  int StartIndex() const { return startIndex_; }
  void SetStartIndex(int index) { startIndex_ = index; }
  /// Seconds a snap takes.
  float SnapTime() const { return snapTime_; }
  void SetSnapTime(float seconds) { snapTime_ = seconds; }
  /// Coasting slower than this (units a second) ends in a snap.
  float SnapSpeed() const { return snapSpeed_; }
  void SetSnapSpeed(float speed) { snapSpeed_ = speed; }

  /// The element last centred or being snapped to; -1 before the first layout.
  int CenteredIndex() const { return centered_; }
  int ElementCount() const { return static_cast<int>(Elements().size()); }
  /// Brings element `index` (clamped) to the centre: at once, announcing it, or by a snap.
  void ScrollTo(int index, bool instant);
  /// The element nearest the viewport's centre now, wherever the list is on its way; -1 with no elements.
  int Nearest() const;

  SceneEvent<int> OnElementCentered;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::vector<RectTransform*> Elements() const;
  int Axis() const;
  /// The content's anchored position that centres element `index`, within the scroll rect's edges.
  Vector2 CenteringPosition(int index) const;
  void Place(int index);
  void Announce(int index);
  void LaidOut(RectTransform& root);

  int startIndex_ = 0;
  float snapTime_ = 0.15F;
  float snapSpeed_ = 200;

  int centered_ = -1;
  int announced_ = -1;
  int target_ = -1;
  bool waitingForLayout_ = true;
  bool snapping_ = false;
  bool wasDragging_ = false;
  Vector2 snapVelocity_{0};
};

}  // namespace Engine
