/*
 * Queues key presses as events arrive and publishes them once per frame, so GetKeyDown gives one
 * answer throughout a frame.
 */
#include "foundation/behaviours/key_input.h"

#include <algorithm>

namespace Kelvorin {

void KeyInput::Feed(const Platform::Event& event) {
  if (event.Kind == Platform::EventKind::KeyDown && !event.Repeat) pending_.push_back(event.Key);
}

void KeyInput::BeginFrame() {
  down_.swap(pending_);
  // After the swap this holds the previous frame's keys, which would otherwise return at the next
  // BeginFrame.
  pending_.clear();
}

bool KeyInput::GetKeyDown(Platform::Key key) { return std::find(down_.begin(), down_.end(), key) != down_.end(); }

void KeyInput::Reset() {
  pending_.clear();
  down_.clear();
}

}  // namespace Kelvorin
