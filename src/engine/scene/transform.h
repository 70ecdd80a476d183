#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object's place in the tree and in space. Every object has exactly one, first among its components.
/// Euler angles read back as they were set, in [0, 360). Zero and negative scales are allowed.
class Transform : public ComponentOf<Transform> {
 public:
  static void Describe(Fields<Transform>& fields);

  Transform* Parent() const { return parent_; }
  /// Moves the object under `parent` (nullptr: the scene root), last among its siblings. With `keepWorld` the
  /// world position, rotation and scale stay as they were.
  void SetParent(Transform* parent, bool keepWorld = false);
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(ChildCount()); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform& ancestor) const;
  Transform* Root();

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
  /// The product of the scales up the tree, ignoring rotation.
  Vector3 LossyScale() const;

  Matrix4 LocalMatrix() const;
  const Matrix4& LocalToWorld() const;
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const;

  Vector3 Right() const { return TransformDirection({1, 0, 0}); }
  Vector3 Up() const { return TransformDirection({0, 1, 0}); }
  Vector3 Forward() const { return TransformDirection({0, 0, 1}); }

  /// Rises on every change of this transform or an ancestor's; layout and renderers compare it.
  uint64_t Version() const;

 protected:
  /// Marks this node and everything below it for recomputation.
  void Invalidate();
  virtual void OnTransformChanged() {}

 private:
  friend class Object;
  friend class SceneManager;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localEuler_{0};
  Vector3 localScale_{1};
  mutable Matrix4 world_{1};
  mutable bool worldDirty_ = true;
  uint64_t version_ = 0;
};

}  // namespace Engine
