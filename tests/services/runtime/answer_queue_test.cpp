/*
 * Pins down when queued answers run: on a frame after their post, once their delay has passed, in
 * posting order.
 */
#include "services/runtime/answer_queue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/time.h"

namespace Services {
namespace {

TEST(AnswerQueue, AnswersComeOnALaterFrameAfterTheirDelayInPostingOrder) {
  Engine::Time::Reset();
  AnswerQueue queue;
  std::string ran;
  const auto frame = [&] {
    Engine::Time::BeginFrame(0.25);
    queue.Pump();
  };
  queue.Post([&] { ran += "a"; });
  queue.Post([&] { ran += "d"; }, 0.5);
  queue.Post([&] {
    ran += "b";
    queue.Post([&] { ran += "c"; });
  });
  queue.Pump();
  EXPECT_EQ(ran, "") << "never in the frame of the post";
  frame();
  EXPECT_EQ(ran, "ab") << "posted while pumping waits for a later frame";
  // At 0.5 s both "d", posted at 0 with a 0.5 s delay, and "c", posted during the first frame, are
  // due; the earlier post goes first.
  frame();
  EXPECT_EQ(ran, "abdc") << "the delayed answer was posted before the later one";
  EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
}  // namespace Services
