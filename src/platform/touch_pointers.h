#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace Platform {

/// Gives each touching finger a pointer id from 1 up (0 is the mouse), the lowest free one, free again once lifted.
class TouchPointers {
 public:
  using Finger = std::pair<std::int64_t, std::int64_t>;  // touch device, finger on it

  int Down(Finger finger);
  /// The finger's pointer, or nothing for a finger not known to be down.
  std::optional<int> Find(Finger finger) const;
  /// Like Find, and frees the pointer.
  std::optional<int> Up(Finger finger);

 private:
  std::map<Finger, int> down_;
};

}  // namespace Platform
