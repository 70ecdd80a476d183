/*
 * Drives a TweenSystem by hand, tick by tick, and checks the values its tweens write and the
 * callbacks they run. A tween reads its start through a getter, writes through a setter and lives
 * in the system; the Tween returned is a handle that can outlive it. Tick takes game time first
 * and unscaled time second, and a tween follows game time unless told otherwise. Sequences take
 * tweens over as children and play them on a timeline of their own, so a child no longer counts as
 * a tween of the system.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/failure.h"
#include "engine/tween/tween_system.h"

namespace Engine {
namespace {

constexpr float kFrame = 1 / 60.0F;

class TweenTest : public testing::Test {
 protected:
  // The tween is registered and runs even if the returned handle is dropped. Tests that check
  // values midway set the ease themselves, so they don't depend on the default one.
  Tween Move(float end, float duration) {
    return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  void Frames(int count, float delta = kFrame) {
    for (int i = 0; i < count; ++i) tweens.Tick(delta, delta);
  }

  TweenSystem tweens;
  float value = 0;
};

TEST_F(TweenTest, ReachesTheEndValueExactlyOnTheLastFrame) {
  const struct {
    float start, end, seconds;
    Ease ease;
  } cases[] = {{0.1F, 0.7F, 1, Ease::Linear},
               {-3, 11.3F, 0.5F, Ease::OutQuad},
               {2, 1.9F, 2.5F, Ease::InOutElastic},
               {0, 1, 1 / 3.0F, Ease::OutBounce}};
  for (const auto& c : cases) {
    value = c.start;
    int completed = 0;
    Tween tween = Move(c.end, c.seconds).SetEase(c.ease).OnComplete([&] { ++completed; });
    // Rounded because 1/3 s times 60 need not be exactly 20 in floats. For that case the steps are
    // 10 frames, then 9, then the last 1.
    const int frames = RoundToInt(c.seconds * 60);
    Frames(frames / 2);
    EXPECT_NEAR(value, c.start + (c.end - c.start) * Evaluate(c.ease, frames / 2 * kFrame / c.seconds), 1e-4F);
    Frames(frames - frames / 2 - 1);
    // One frame short of the end the tween must still be running, which catches an end reached too
    // early through summed rounding errors.
    EXPECT_NE(value, c.end) << c.seconds;
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    // Compared exactly: the last write must be the end value itself, not start plus difference,
    // which can miss it by a rounding error.
    EXPECT_EQ(value, c.end) << c.seconds;
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.Count(), 0);
    // More ticks after the end must not run OnComplete again.
    Frames(2);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItEnds) {
  int started = 0;
  Move(10, 1).SetEase(Ease::Linear).SetDelay(0.5F).OnStart([&] { ++started; });
  tweens.Tick(0.25F, 0.25F);
  EXPECT_EQ(value, 0);
  value = 4;  // Changed by someone else during the delay: the tween starts from here.
  // The step is split: 0.25 s finishes the delay and the other 0.25 s moves the tween. The start
  // is read as 4 at that point, giving 4 + 6 * 0.25 = 5.5.
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(value, 4 + 6 * 0.25F);
  tweens.Tick(0.75F, 0.75F);
  EXPECT_EQ(value, 10);

  // An explicit start is not set before the delay is over.
  tweens.FromTo<float>([this](float v) { value = v; }, -1, 1, 1).SetDelay(1);
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(value, 10);
  // The delay ends exactly here with no time left over, yet the start value is already written.
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(value, -1);
}

TEST_F(TweenTest, LoopTypes) {
  const struct {
    LoopType type;
    std::vector<float> samples;  // every half second over three loops of one second, 0 → 2
  } cases[] = {
      {LoopType::Restart, {1, 0, 1, 0, 1, 2}},
      {LoopType::Yoyo, {1, 2, 1, 0, 1, 2}},
      {LoopType::Incremental, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    value = 0;
    int steps = 0, completed = 0;
    Move(2, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      ++completed;
    });
    std::vector<float> seen;
    // On an inner loop end Restart already shows the next loop's start, 0, and only the last loop
    // stays at 2. Yoyo with an odd count ends at the far side, and Incremental adds 2 per loop to
    // end at 6. The last loop counts as a step too, hence three steps.
    for (int i = 0; i < 6; ++i) {
      tweens.Tick(0.5F, 0.5F);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.samples) << static_cast<int>(c.type);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, ABigStepCrossesEveryLoopEnd) {
  int steps = 0, completed = 0;
  Move(1, 0.1F).SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completed; });
  // A single tick far longer than the tween still reports each of the five loops, and an odd
  // number of Yoyo loops ends at 1.
  tweens.Tick(10, 10);
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(value, 1);
  // Minus one loops without end. 1.05 s holds ten whole loops of 0.1 s, taking steps from 5 to 15;
  // the spare half loop keeps float rounding from changing the count.
  Tween endless = Move(3, 0.1F).SetLoops(-1).OnStepComplete([&] { ++steps; });
  tweens.Tick(1.05F, 1.05F);
  EXPECT_EQ(steps, 15);
  EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, GameTimeStandsStillWhilePausedUnscaledRunsOn) {
  float real = 0;
  Move(1, 1).SetEase(Ease::Linear);
  tweens.To<float>([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
  Frames(30);
  const float before = value;
  // Zero game time with running unscaled time is what a paused game looks like. The unscaled tween
  // gets its remaining 30 frames and finishes.
  for (int i = 0; i < 30; ++i) tweens.Tick(0, kFrame);
  EXPECT_EQ(value, before);
  EXPECT_EQ(real, 1);
  // A negative game delta must not play the tween backwards.
  tweens.Tick(-1, kFrame);
  EXPECT_EQ(value, before);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween tween = Move(1, 1).SetEase(Ease::Linear);
  tweens.Tick(0.25F, 0.25F);
  tween.Pause();
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(value, 0.25F);
  EXPECT_FALSE(tween.IsPlaying());
  // Time spent paused is not made up for: 0.25 + 0.5 gives 0.75, although 1.25 s have gone by.
  tween.Play();
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(value, 0.75F);
}

TEST_F(TweenTest, RestartAndComplete) {
  int completed = 0, killed = 0;
  Tween tween =
      Move(8, 1).SetEase(Ease::Linear).SetDelay(0.5F).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  tweens.Tick(1, 1);
  EXPECT_EQ(value, 4);
  // Restart writes the start value at once, without waiting for a tick.
  tween.Restart();
  EXPECT_EQ(value, 0);
  tweens.Tick(0.25F, 0.25F);
  EXPECT_EQ(value, 0);  // the delay plays again
  // Works even inside the delay: it jumps to the end value and runs OnComplete. Completing also
  // kills the tween, so OnKill runs on this path as well.
  tween.Complete();
  EXPECT_EQ(value, 8);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
  value = 2;
  Tween tween = Move(3, 6).SetRelative().SetSpeedBased().SetEase(Ease::Linear);  // 3 units at 6 per second
  // Relative makes 3 an offset, so the end is 2 + 3 = 5. Speed-based turns the 6 into a speed and
  // the duration into 3 / 6 = 0.5 s, so this tick reaches the middle.
  tweens.Tick(0.25F, 0.25F);
  EXPECT_FLOAT_EQ(value, 3.5F);
  EXPECT_FLOAT_EQ(tween.Duration(), 0.5F);
  tweens.Tick(0.25F, 0.25F);
  EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, DrivesVectorsColoursAndRotations) {
  Vector3 position(1, 2, 3);
  Color color = Color::Black();
  // The real part comes first, so this is no rotation.
  Quaternion rotation(1, 0, 0, 0), turning(1, 0, 0, 0);
  tweens.To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, {3, 0, 3}, 1).SetEase(Ease::Linear);
  // FromTo has no getter, so the black set above plays no part: alpha goes from 0 to 0.8 and is
  // 0.4 halfway.
  tweens.FromTo<Color>([&](Color c) { color = c; }, Color::Clear(), {0.2F, 0.4F, 0.6F, 0.8F}, 1).SetEase(Ease::Linear);
  const Quaternion quarter = AngleAxis(90, {0, 1, 0});
  tweens.To<Quaternion>([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, quarter, 1)
      .SetEase(Ease::Linear);
  tweens.To<Quaternion>([&] { return turning; }, [&](Quaternion q) { turning = q; }, quarter, 1)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Incremental);
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(position, Vector3(2, 1, 3));
  EXPECT_NEAR(color.a, 0.4F, 1e-6F);
  EXPECT_NEAR(ToEuler(rotation).y, 45, 1e-3F);
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(position, Vector3(3, 0, 3));
  EXPECT_EQ(color, (Color{0.2F, 0.4F, 0.6F, 0.8F}));
  EXPECT_EQ(rotation, quarter);
  tweens.Tick(0.5F, 0.5F);  // the second loop turns on from where the first ended
  EXPECT_NEAR(ToEuler(turning).y, 135, 1e-3F);
  tweens.Tick(0.5F, 0.5F);
  EXPECT_NEAR(ToEuler(turning).y, 180, 1e-3F);
}

TEST_F(TweenTest, KilledWithItsTarget) {
  auto owner = std::make_shared<float>(0);
  float* field = owner.get();
  int writes = 0, killed = 0;
  tweens
      .To<float>([field] { return *field; },
                 [field, &writes](float v) {
                   *field = v;
                   ++writes;
                 },
                 1, 1)
      .SetTarget(owner)
      .OnKill([&] { ++killed; });
  Frames(3);
  EXPECT_TRUE(tweens.IsTweening(field));
  const int before = writes;
  owner.reset();  // the setter must not run again: it would write into freed memory
  Frames(3);
  EXPECT_EQ(writes, before);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(tweens.IsTweening(field));
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, KillAllOfATargetReachesIntoSequences) {
  int keyA = 0, keyB = 0;
  // The keys are only addresses that identify a target; the tweens still write to value.
  Move(1, 1).SetTarget(&keyA);
  Move(1, 1).SetTarget(&keyB);
  Sequence sequence = tweens.CreateSequence();
  sequence.Append(Move(2, 1).SetTarget(&keyA)).Append(Move(3, 1).SetTarget(&keyB));
  // Two free tweens and the sequence; its two children are not counted.
  EXPECT_EQ(tweens.Count(), 3);
  EXPECT_TRUE(tweens.IsTweening(&keyA));
  // KillAll counts children it finds by target, here one free tween and one in the sequence.
  // Without a target, further down, it counts the sequence as one and leaves out its child.
  EXPECT_EQ(tweens.KillAll(&keyA), 2);
  EXPECT_FALSE(tweens.IsTweening(&keyA));
  EXPECT_TRUE(tweens.IsTweening(&keyB));
  EXPECT_EQ(tweens.Count(), 2);
  EXPECT_EQ(tweens.KillAll(), 2);
  EXPECT_FALSE(tweens.IsTweening(&keyB));
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidTick) {
  float other = 0;
  Tween victim;
  // Captures the handle by reference because victim is assigned on the next line. The killer was
  // created first and ticks first, so the victim dies before its setter has ever run. On the
  // second frame Kill meets a dead handle and must do nothing.
  Tween killer = Move(1, 1).OnUpdate([&] { victim.Kill(); });
  victim = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1);
  std::vector<Tween> made;
  Move(1, 1).OnStart([&] {
    // Enough to move the system's storage.
    for (int i = 0; i < 100; ++i) made.push_back(tweens.FromTo<float>([](float) {}, 0, 1, 1));
  });
  Frames(1);
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(made.front().Elapsed(), 0);  // made during the tick, first moved by the next
  Frames(1);
  EXPECT_EQ(made.back().Elapsed(), kFrame);
  // The killer, the tween that made the others, and the 100 it made; the victim is gone.
  EXPECT_EQ(tweens.Count(), 102);
  EXPECT_TRUE(killer.IsActive());
}

TEST_F(TweenTest, ThrowingCallbacksAreReportedAndTheTweenGoesOn) {
  // The count runs on across tests, so only the difference means anything.
  const int before = UncaughtCount();
  Move(1, 0.5F).OnUpdate([] { throw GeneralError("update broke"); });
  float other = 0;
  tweens.FromTo<float>([](float) { throw GeneralError("setter broke"); }, 0, 1, 0.5F);
  tweens.FromTo<float>([&](float v) { other = v; }, 0, 1, 0.5F);
  // Half a second is 30 frames. A throwing OnUpdate leaves its tween running and throws 30 times,
  // while a throwing setter ends its tween after one. The tween ticked after both must not be
  // disturbed.
  Frames(30);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(UncaughtCount() - before, 31);  // each update, and the setter once before its tween was killed
}

// Adds three more floats, so that several children can be watched at once, and a linear tween on
// any of them to make the expected values plain fractions.
class SequenceTest : public TweenTest {
 protected:
  Tween Linear(float* target, float end, float duration) {
    return tweens.To<float>([target] { return *target; }, [target](float v) { *target = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  float a = 0, b = 0, c = 0;
};

TEST_F(SequenceTest, LaysOutAppendJoinInsertAndIntervals) {
  std::vector<float> calls;
  Sequence sequence = tweens.CreateSequence();
  // Join starts with the tween appended before it, and the next append goes after the longer of
  // the two. Insert takes a fixed time and leaves the append position alone. PrependInterval moves
  // everything already placed, so the times noted here are one second later than when each call
  // was made.
  sequence
      .Append(Linear(&a, 1, 1))                         // 1 .. 2 once prepended
      .Join(Linear(&b, 1, 0.5F))                        // 1 .. 1.5
      .AppendInterval(0.5F)                             // 2 .. 2.5
      .AppendCallback([&] { calls.push_back(value); })  // 2.5
      .Append(Linear(&c, 1, 1))                         // 2.5 .. 3.5
      .Insert(0.5F, Linear(&value, 4, 1))               // 1.5 .. 2.5
      .PrependInterval(1);
  EXPECT_EQ(tweens.Count(), 1);
  const struct {
    float at, a, b, c, value;
  } samples[] = {
      {0.5F, 0, 0, 0, 0},  {1.25F, 0.25F, 0.5F, 0, 0}, {1.75F, 0.75F, 1, 0, 1},
      {2.25F, 1, 1, 0, 3}, {3, 1, 1, 0.5F, 4},         {3.5F, 1, 1, 1, 4},
  };
  float now = 0;
  for (const auto& s : samples) {
    tweens.Tick(s.at - now, s.at - now);
    now = s.at;
    EXPECT_FLOAT_EQ(a, s.a) << s.at;
    EXPECT_FLOAT_EQ(b, s.b) << s.at;
    EXPECT_FLOAT_EQ(c, s.c) << s.at;
    EXPECT_FLOAT_EQ(value, s.value) << s.at;
  }
  // The tween on value ends at 2.5, the moment of the callback, and one tick crosses both. The
  // callback must see the finished value, 4, although the tween was inserted after it.
  EXPECT_EQ(calls, std::vector<float>{4});
  EXPECT_FLOAT_EQ(sequence.Duration(), 3.5F);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(SequenceTest, EachTweenStartsFromWhereTheOneBeforeLeftIt) {
  tweens.CreateSequence().Append(Linear(&value, 5, 1)).Append(Linear(&value, 10, 1));
  // The second child reads its start when its turn comes: halfway from 5 to 10 is 7.5. Read at
  // creation, the start would be 0 and the result 5.
  tweens.Tick(1.5F, 1.5F);
  EXPECT_FLOAT_EQ(value, 7.5F);
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
  const struct {
    LoopType type;
    std::vector<float> a, b;  // every half second
    int calls;
  } cases[] = {
      {LoopType::Restart, {0.5F, 1, 0.5F, 1}, {0, 0.5F, 0, 0.875F}, 2},
      {LoopType::Yoyo, {0.5F, 1, 1, 0.25F}, {0, 0.5F, 0.75F, 0}, 2},
  };
  for (const auto& c : cases) {
    a = b = 0;
    int calls = 0;
    Sequence sequence = tweens.CreateSequence();
    // One loop lasts 3 s: a moves from 0 to 1 and b from 1 to 3. At 3.5 s Restart is 0.5 s into
    // the timeline, while Yoyo is on its way back at 2.5 s, where b is 0.75. The callback is
    // crossed once per loop, backwards too.
    sequence.Append(Linear(&a, 1, 1)).InsertCallback(0.75F, [&] { ++calls; }).Append(Linear(&b, 1, 2));
    sequence.SetLoops(2, c.type);
    std::vector<float> seenA, seenB;
    for (float at : {0.5F, 2.0F, 3.5F, 5.75F}) {
      // Elapsed covers all loops, not just the current one, so the difference is the step to the
      // next sample.
      tweens.Tick(at - sequence.Elapsed(), 0);
      seenA.push_back(a);
      seenB.push_back(b);
    }
    EXPECT_THAT(seenA, testing::Pointwise(testing::FloatNear(1e-5F), c.a)) << static_cast<int>(c.type);
    EXPECT_THAT(seenB, testing::Pointwise(testing::FloatNear(1e-5F), c.b)) << static_cast<int>(c.type);
    EXPECT_EQ(calls, c.calls) << static_cast<int>(c.type);
    // At 5.75 of 6 s the sequence is still alive. Left running, it would write to a and b during
    // the next case and call into a counter that has gone out of scope.
    sequence.Kill();
  }
}

TEST_F(SequenceTest, AChildLinkedToAGoneObjectDropsOut) {
  auto owner = std::make_shared<float>(0);
  float* field = owner.get();
  int killed = 0;
  Tween child = Linear(field, 1, 1).SetLink(owner).OnKill([&] { ++killed; });
  Sequence sequence = tweens.CreateSequence();
  sequence.Append(child).Join(Linear(&a, 1, 2));
  tweens.Tick(0.5F, 0.5F);
  owner.reset();
  // The child is dropped without ending its parent: a goes on to 1 of its 2 seconds.
  tweens.Tick(0.5F, 0.5F);
  EXPECT_EQ(killed, 1);
  EXPECT_FLOAT_EQ(a, 0.5F);
  EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, RefusesWhatItCannotPlay) {
  Tween started = Linear(&a, 1, 1);
  Frames(1);
  Sequence sequence = tweens.CreateSequence();
  // A tween that has begun to play can't be taken over. An endless or speed-based one is refused
  // because its length on the timeline isn't fixed.
  EXPECT_THROW(sequence.Append(started), InvalidOperationError);
  EXPECT_THROW(sequence.Append(Linear(&a, 1, 1).SetLoops(-1)), ArgumentError);
  EXPECT_THROW(sequence.Append(Linear(&a, 1, 1).SetSpeedBased()), ArgumentError);
  EXPECT_THROW(sequence.Append(sequence), InvalidOperationError);
  EXPECT_THROW(sequence.Append(Tween()), NullError);
  EXPECT_THROW(sequence.Insert(-1, Linear(&a, 1, 1)), ArgumentError);
  Tween child = Linear(&b, 1, 1);
  sequence.Append(child);
  // A child belongs to one sequence only.
  EXPECT_THROW(tweens.CreateSequence().Append(child), InvalidOperationError);
  Sequence outer = tweens.CreateSequence();
  outer.Append(sequence);
  // Once nested, a sequence can't be changed, as its parent has already laid it out by its length.
  // The outer one locks when it starts to play.
  EXPECT_THROW(sequence.AppendInterval(1), InvalidOperationError);
  Frames(1);
  EXPECT_THROW(outer.AppendInterval(1), InvalidOperationError);
}

}  // namespace
}  // namespace Engine
