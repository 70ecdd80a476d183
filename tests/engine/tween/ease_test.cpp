/*
 * Checks the easing curves as pure functions of time, and the conversion between eases and their
 * names. Some tests walk the enum by index, so they take in a new ease without being edited, while
 * others pin single values or shapes. The mirror test also depends on the order in which the enum
 * lists its values.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

Ease Nth(int index) { return static_cast<Ease>(index); }

TEST(Ease, EveryShapeStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    // Exact equality is meant: a formula such as 2^(10t - 10) gives about 0.001 at 0 unless the
    // ends are handled apart. Time outside 0 to 1 is clamped, also for the shapes that overshoot
    // in between.
    EXPECT_EQ(Evaluate(Nth(i), 0), 0) << EaseName(Nth(i));
    EXPECT_EQ(Evaluate(Nth(i), 1), 1) << EaseName(Nth(i));
    EXPECT_EQ(Evaluate(Nth(i), -0.5F), 0) << EaseName(Nth(i));
    EXPECT_EQ(Evaluate(Nth(i), 2), 1) << EaseName(Nth(i));
  }
}

TEST(Ease, KnownValues) {
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3F, 0.3F},          {Ease::InSine, 0.5F, 0.29289322F},   {Ease::OutSine, 0.5F, 0.70710678F},
      {Ease::InQuad, 0.5F, 0.25F},         {Ease::OutQuad, 0.5F, 0.75F},        {Ease::InOutQuad, 0.25F, 0.125F},
      {Ease::InCubic, 0.5F, 0.125F},       {Ease::OutCubic, 0.5F, 0.875F},      {Ease::InOutCubic, 0.25F, 0.0625F},
      {Ease::InQuart, 0.5F, 0.0625F},      {Ease::InQuint, 0.5F, 0.03125F},     {Ease::OutQuint, 0.5F, 0.96875F},
      {Ease::InExpo, 0.5F, 0.03125F},      {Ease::OutExpo, 0.5F, 0.96875F},     {Ease::InCirc, 0.5F, 0.13397460F},
      {Ease::OutCirc, 0.5F, 0.86602540F},  {Ease::InBack, 0.5F, -0.0876975F},   {Ease::OutBack, 0.5F, 1.0876975F},
      {Ease::OutElastic, 0.5F, 1.015625F}, {Ease::InElastic, 0.5F, -0.015625F}, {Ease::OutBounce, 0.5F, 0.765625F},
      {Ease::InBounce, 0.5F, 0.234375F},   {Ease::OutBounce, 0.2F, 0.3025F},    {Ease::InOutBounce, 0.25F, 0.1171875F},
  };
  // The bounce values hang together: OutBounce(0.5) is 0.765625, InBounce(0.5) is 1 minus that,
  // 0.234375, and InOutBounce(0.25) is half of InBounce(0.5), 0.1171875.
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6F) << EaseName(c.ease) << " " << c.t;
}

TEST(Ease, OvershootingShapesLeaveTheUnitRange) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.2F), 0);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8F), 1);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1F), 0);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9F), 1);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1F), 1);
}

// Out mirrors In through the centre point, and every InOut is point-symmetric about (0.5, 0.5).
TEST(Ease, FamiliesAreMirrorImages) {
  // From index 1 each family must hold three values in a row: In, Out, InOut. kEaseCount must
  // therefore be one more than a multiple of three, or in + 2 would run past the last ease.
  for (int in = 1; in < kEaseCount; in += 3) {
    for (float t : {0.1F, 0.3F, 0.45F, 0.7F, 0.95F}) {
      // For the quadratic family at 0.3: In(0.7) is 0.49, so Out(0.3) must be 0.51.
      EXPECT_NEAR(Evaluate(Nth(in + 1), t), 1 - Evaluate(Nth(in), 1 - t), 1e-5F) << EaseName(Nth(in + 1)) << t;
      EXPECT_NEAR(Evaluate(Nth(in + 2), t), 1 - Evaluate(Nth(in + 2), 1 - t), 1e-5F) << EaseName(Nth(in + 2)) << t;
    }
    EXPECT_NEAR(Evaluate(Nth(in + 2), 0.5F), 0.5F, 1e-6F) << EaseName(Nth(in + 2));
  }
}

TEST(Ease, NamesRoundTrip) {
  for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(ParseEase(EaseName(Nth(i))), Nth(i)) << i;
  EXPECT_EQ(EaseName(Ease::InOutSine), "InOutSine");
  EXPECT_EQ(EaseName(Ease::OutBounce), "OutBounce");
  // Names match by exact case, and a failed parse gives nullopt, not a default ease.
  EXPECT_EQ(ParseEase("inquad"), std::nullopt);
  EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace
}  // namespace Engine
