#pragma once

#include <vector>

#include "platform/events.h"

namespace Kelvorin {

/// Which keys went down in the current frame. The application feeds it its platform events and starts each frame
/// with `BeginFrame`, before the scene's Update; tests feed it directly.
class KeyInput {
 public:
  static void Feed(const Platform::Event& event);
  /// The keys fed since the last frame become this frame's.
  static void BeginFrame();
  /// Whether the key went down this frame; key repeats do not count.
  static bool GetKeyDown(Platform::Key key);
  static void Reset();

 private:
  static inline std::vector<Platform::Key> pending_, down_;
};

}  // namespace Kelvorin
