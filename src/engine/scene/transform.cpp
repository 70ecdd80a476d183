#include "engine/scene/transform.h"

#include <algorithm>
#include <climits>

#include "engine/scene/object.h"
#include "engine/scene/object_lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

uint64_t changeCounter = 0;

Vector3 NormalizedEuler(Vector3 degrees) {
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
  fields.Property<Vector3>("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property<Vector3>("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property<Vector3>("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw RangeError("child index out of range: index=" + std::to_string(index) + ", name=" + Name());
  return *children_[index];
}

int Transform::SiblingIndex() const {
  if (!parent_) {
    const auto& roots = GetObject().GetScene()->Roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == &GetObject()) return static_cast<int>(i);
    return 0;
  }
  return static_cast<int>(std::find(parent_->children_.begin(), parent_->children_.end(), this) -
                          parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& owners = parent_ ? parent_->GetObject().children_ : GetObject().GetScene()->roots_;
  const int from = SiblingIndex();
  const int to = Clamp(index, 0, static_cast<int>(owners.size()) - 1);
  if (from == to) return;
  auto owned = std::move(owners[from]);
  owners.erase(owners.begin() + from);
  owners.insert(owners.begin() + to, std::move(owned));
  if (parent_) {
    auto& nodes = parent_->children_;
    nodes.erase(nodes.begin() + from);
    nodes.insert(nodes.begin() + to, this);
  }
  Invalidate();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

Transform* Transform::Root() {
  Transform* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this))
    throw InvalidOperationError("a transform cannot become its own descendant: name=" + Name());
  Object& object = GetObject();
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();

  auto& oldOwners = parent_ ? parent_->GetObject().children_ : object.scene_->roots_;
  auto found = std::find_if(oldOwners.begin(), oldOwners.end(), [&](const auto& o) { return o.get() == &object; });
  std::unique_ptr<Object> owned = std::move(*found);
  oldOwners.erase(found);
  if (parent_) std::erase(parent_->children_, this);

  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    parent->GetObject().children_.push_back(std::move(owned));
  } else {
    object.scene_->roots_.push_back(std::move(owned));
  }
  // The object moves to its new parent's scene.
  if (parent && parent->GetObject().scene_ != object.scene_) {
    const auto moveScene = [](const auto& self, Object& node, Scene* scene) -> void {
      node.scene_ = scene;
      for (Transform* child : node.GetTransform().children_) self(self, child->GetObject(), scene);
    };
    moveScene(moveScene, object, parent->GetObject().scene_);
  }

  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
    const auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  Invalidate();
  ObjectLifecycle::Propagate(object, object.ActiveSelf() && (!parent || parent->GetObject().ActiveInHierarchy()));
}

// A value set again unchanged is no change: the version stays, and what draws the transform sees it still.

void Transform::SetLocalPosition(Vector3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // Normalising a unit quaternion again may move its last bits, so the value as given is compared too.
  const Quaternion normalised = glm::normalize(rotation);
  if (rotation == localRotation_ || normalised == localRotation_) return;
  localRotation_ = normalised;
  localEuler_ = ToEuler(localRotation_);
  Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  const Vector3 normalised = NormalizedEuler(degrees);
  if (normalised == localEuler_) return;
  localEuler_ = normalised;
  localRotation_ = FromEuler(localEuler_);
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  Invalidate();
}

Matrix4 Transform::LocalMatrix() const { return Compose(localPosition_, localRotation_, localScale_); }

const Matrix4& Transform::LocalToWorld() const {
  if (worldDirty_) {
    world_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldDirty_ = false;
  }
  return world_;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(Matrix4(LocalToWorld())); }

Vector3 Transform::Position() const { return Vector3(LocalToWorld()[3]); }

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? Vector3(parent_->WorldToLocal() * Vector4(position, 1)) : position);
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

Vector3 Transform::TransformPoint(Vector3 point) const { return Vector3(LocalToWorld() * Vector4(point, 1)); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return Vector3(WorldToLocal() * Vector4(point, 1)); }

Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

uint64_t Transform::Version() const { return version_; }

void Transform::Invalidate() {
  worldDirty_ = true;
  version_ = ++changeCounter;
  OnTransformChanged();
  for (Transform* child : children_) child->Invalidate();
}

}  // namespace Engine
