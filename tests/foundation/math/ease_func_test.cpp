/*
 * Pins the easing curves to values worked out by hand at one half and at both ends, then checks
 * the two helpers that run a curve between a start and an end value over a duration, one for
 * floats and one for angles in degrees.
 */
#include "foundation/math/ease_func.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Kelvorin::Extended::Common::Utilities {
namespace {

TEST(EaseFunc, EachKindHasTheShapeOfItsName) {
  const float half = 0.5F;
  const struct {
    EaseFunc kind;
    float expected;
  } cases[] = {
      {EaseFunc::Linear, 0.5F},
      {EaseFunc::QuadraticEaseIn, 0.25F},
      {EaseFunc::CubicEaseOut, 0.875F},
      {EaseFunc::QuarticEaseIn, 0.0625F},
      {EaseFunc::QuinticEaseOut, 1 - 0.03125F},
      {EaseFunc::SineEaseOut, std::sin(std::numbers::pi_v<float> / 4)},
      {EaseFunc::SineEaseIn, 1 - std::cos(std::numbers::pi_v<float> / 4)},
      {EaseFunc::CircularEaseIn, 1 - std::sqrt(0.75F)},
      {EaseFunc::ExponentialEaseOut, 1 - std::pow(2.0F, -5.0F)},
  };
  for (const auto& c : cases) EXPECT_NEAR(Interpolate(half, c.kind), c.expected, 1e-5F) << Engine::EnumName(c.kind);
  // Walks the kinds by number, so a kind placed after BounceEaseInOut would go unchecked here.
  for (int kind = 0; kind <= static_cast<int>(EaseFunc::BounceEaseInOut); ++kind) {
    EXPECT_FLOAT_EQ(Interpolate(0, static_cast<EaseFunc>(kind)), 0) << kind;
    EXPECT_FLOAT_EQ(Interpolate(1, static_cast<EaseFunc>(kind)), 1) << kind;
  }
}

TEST(EaseFunc, EasedClampsTimeAndTreatsNoDurationAsDone) {
  EXPECT_FLOAT_EQ(Eased(2, 4, -1, 1, EaseFunc::Linear), 2);
  EXPECT_FLOAT_EQ(Eased(2, 4, 0.25F, 1, EaseFunc::Linear), 2.5F);
  EXPECT_FLOAT_EQ(Eased(2, 4, 3, 1, EaseFunc::Linear), 4);
  EXPECT_FLOAT_EQ(Eased(2, 4, 0, 0, EaseFunc::Linear), 4);
}

TEST(EaseFunc, AngleFormTakesTheShorterWayRound) {
  // From 350 to 10 the short way is up by 20, so x reaches 360 and is not wrapped to 0; from 10 to
  // 350 it is down by 20, so y is 0.
  const Engine::Vector3 halfway = EasedAngle({350, 10, 180}, {10, 350, 180}, 0.5F, 1, EaseFunc::Linear);
  EXPECT_NEAR(halfway.x, 360, 1e-4F);
  EXPECT_NEAR(halfway.y, 0, 1e-4F);
  EXPECT_NEAR(halfway.z, 180, 1e-4F);
}

}  // namespace
}  // namespace Kelvorin::Extended::Common::Utilities
