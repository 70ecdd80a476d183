#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_sizes.h"

namespace Engine {

/// Overrides the sizes a rectangle asks of its parent's layout. A negative value leaves that size as the
/// rectangle's graphics or own layout group give it.
class LayoutElement : public ComponentOf<LayoutElement> {
 public:
  static void Describe(Fields<LayoutElement>& fields);

  /// The parent's layout leaves this rectangle alone and gives it no room.
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { Change(ignoreLayout_, ignore); }
  float MinWidth() const { return min_[0]; }
  void SetMinWidth(float width) { Change(min_[0], width); }
  float MinHeight() const { return min_[1]; }
  void SetMinHeight(float height) { Change(min_[1], height); }
  float PreferredWidth() const { return preferred_[0]; }
  void SetPreferredWidth(float width) { Change(preferred_[0], width); }
  float PreferredHeight() const { return preferred_[1]; }
  void SetPreferredHeight(float height) { Change(preferred_[1], height); }
  float FlexibleWidth() const { return flexible_[0]; }
  void SetFlexibleWidth(float width) { Change(flexible_[0], width); }
  float FlexibleHeight() const { return flexible_[1]; }
  void SetFlexibleHeight(float height) { Change(flexible_[1], height); }

  /// Puts the values it sets along `axis` into `sizes`.
  void Override(LayoutSizes& sizes, int axis) const;
  /// Rises on every change; layouts compare it.
  uint64_t Version() const { return version_; }

 protected:
  void OnEnable() override { Touch(); }
  void OnDisable() override { Touch(); }

 private:
  template <class V>
  void Change(V& field, V value) {
    if (field == value) return;
    field = value;
    Touch();
  }
  void Touch();

  bool ignoreLayout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  uint64_t version_ = 0;
};

}  // namespace Engine
