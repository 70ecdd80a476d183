#pragma once

#include <memory>

namespace Bench {

/// The least a frame of the rock stage can cost on this GL: the same work as the engine's frame in plain GL calls,
/// with no engine between. Draws into a 540 x 960 target of its own. Needs a current GL ES 3 context for its life;
/// sets every piece of GL state it uses, and leaves it changed.
class GlFloor {
 public:
  GlFloor();
  GlFloor(const GlFloor&) = delete;
  GlFloor& operator=(const GlFloor&) = delete;
  ~GlFloor();

  /// Three blended 540 x 960 layers from a 1024 x 1024 texture, then one lit quad of a 1024 x 1024 paint layer.
  void Still();
  /// The brush step's two 1024 x 1024 blits (a copy, then a brush that tests an area texture), then `Still`.
  void Filling();

 private:
  struct Objects;
  std::unique_ptr<Objects> objects_;
};

}  // namespace Bench
