#pragma once

#include <memory>

namespace Engine {

/// Shared flag that outlives its owner, so that weak references can tell a destroyed owner from a live one without
/// touching freed memory.
struct Liveness {
  bool alive = true;
};

/// Base of everything that handles and listeners may refer to: scene objects, components, and plain owners of
/// listeners.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<Liveness>()) {}
  Tracked(const Tracked&) : Tracked() {}
  // Assignment copies no liveness: each object keeps its own flag, so assigning to itself changes nothing either.
  Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Tracked() { life_->alive = false; }

  /// False from the moment the owner is destroyed, even while its memory waits for the end of the frame.
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Liveness>& Life() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Liveness> life_;
};

}  // namespace Engine
