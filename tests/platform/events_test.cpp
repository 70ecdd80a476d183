/*
 * Checks that a termination signal and pushed events come out of `Poll`, and that fingers map to
 * small pointer numbers. `Poll` hands each event over once, so the tests poll again to see that
 * nothing is left.
 */
#include "platform/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "platform/touch_pointers.h"

namespace Platform {
namespace {

int QuitRequests(const std::vector<Event>& events) {
  return static_cast<int>(std::ranges::count(events, EventKind::QuitRequested, &Event::Kind));
}

TEST(EventPump, QuitSignalBecomesOneQuitRequest) {
  // The pump has to exist before the signal is raised; without its handler SIGTERM would end the
  // test program.
  EventPump pump;
  std::raise(SIGTERM);
  EXPECT_EQ(QuitRequests(pump.Poll()), 1);
  EXPECT_EQ(QuitRequests(pump.Poll()), 0);
}

TEST(EventPump, PushedEventsArriveInOrder) {
  EventPump pump;
  const Event pushed[] = {{.Kind = EventKind::KeyDown, .Key = Key::Back},
                          {.Kind = EventKind::PointerDown, .Pointer = 3, .Position = {1, 2}}};
  for (const Event& event : pushed) pump.Push(event);
  const std::vector<Event> events = pump.Poll();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], pushed[0]);
  EXPECT_EQ(events[1], pushed[1]);
  EXPECT_TRUE(pump.Poll().empty());
}

TEST(TouchPointers, FingersTakeTheLowestFreePointer) {
  TouchPointers pointers;
  EXPECT_EQ(pointers.Down({7, 100}), 1);
  EXPECT_EQ(pointers.Down({7, 200}), 2);
  EXPECT_EQ(pointers.Down({8, 100}), 3);  // same finger number on another device
  EXPECT_EQ(pointers.Up({7, 100}), 1);
  EXPECT_EQ(pointers.Find({7, 100}), std::nullopt);
  // Pointers 2 and 3 are still down, so the new finger gets the freed 1 and not 4.
  EXPECT_EQ(pointers.Down({7, 300}), 1);
  EXPECT_EQ(pointers.Find({7, 200}), 2);
  // Lifting a finger that was never down gives no pointer.
  EXPECT_EQ(pointers.Up({9, 1}), std::nullopt);
}

}  // namespace
}  // namespace Platform
