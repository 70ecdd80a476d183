#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Kelvorin {

/// After every component has updated, puts its object at the target's world position, while a target is set.
class PositionFollow : public Engine::ComponentOf<PositionFollow> {
 public:
  static void Describe(Engine::Fields<PositionFollow>& fields);

  Engine::Handle<Engine::Transform> target;
  void SetTarget(Engine::Handle<Engine::Transform> transform) { target = std::move(transform); }

 protected:
  void LateUpdate() override;
};

/// On its first frame and after every update, takes the source's world coordinate on each flagged axis and keeps
/// its own on the others.
class CopyPosition : public Engine::ComponentOf<CopyPosition> {
 public:
  static void Describe(Engine::Fields<CopyPosition>& fields);

  Engine::Handle<Engine::Transform> source;
  bool copyX = true, copyY = true, copyZ = true;

 protected:
  void Start() override { Copy(); }
  void LateUpdate() override { Copy(); }

 private:
  void Copy();
};

}  // namespace Kelvorin
