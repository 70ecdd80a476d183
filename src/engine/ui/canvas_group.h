#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Object;

/// Settings shared by an object and everything below it. Each multiplies into the groups above it (alpha) or
/// combines with them (the switches must all be on), up to and including a group that ignores its parents.
class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  static void Describe(Fields<CanvasGroup>& fields);

  /// 0 to 1; clamped. Multiplies the alpha of every graphic below.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  /// Whether controls below react to input.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  /// Whether graphics below can be hit by raycasts.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  /// What the enabled groups at and above `object` add up to.
  struct State {
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
  };
  static State StateAt(const Object& object);
  /// `state` below an object whose own enabled groups are applied to it.
  static State Apply(const Object& object, State state);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine
