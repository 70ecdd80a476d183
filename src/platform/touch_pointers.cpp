/*
 * Keeps the ids in use as the values of one map and nowhere else, so erasing a finger's entry on
 * lift is all it takes to free its id.
 */
#include "platform/touch_pointers.h"

#include <algorithm>

namespace Platform {

int TouchPointers::Down(Finger finger) {
  if (auto known = Find(finger)) return *known;
  // With ids 1 and 3 held, the search stops at 2.
  int id = 1;
  while (std::ranges::any_of(down_, [id](const auto& entry) { return entry.second == id; })) ++id;
  down_[finger] = id;
  return id;
}

std::optional<int> TouchPointers::Find(Finger finger) const {
  const auto found = down_.find(finger);
  if (found == down_.end()) return std::nullopt;
  return found->second;
}

std::optional<int> TouchPointers::Up(Finger finger) {
  const auto found = down_.find(finger);
  if (found == down_.end()) return std::nullopt;
  const int id = found->second;
  down_.erase(found);
  return id;
}

}  // namespace Platform
