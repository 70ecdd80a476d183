/*
 * Checks the curve that animations sample: evaluation between keys by Hermite interpolation,
 * behaviour before the first and after the last key, and the JSON form. Each key holds time,
 * value, in tangent and out tangent, in that order. Keys may be given in any order, and the curve
 * sorts them by time.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace Engine {
namespace {

TEST(AnimationCurve, EmptyIsZeroAndOneKeyIsConstant) {
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  AnimationCurve single({{2, 7, 5, 5}});
  // With one key the looped span has no length, so the wrap must not divide by it.
  single.SetPostWrap(CurveWrap::Loop);
  for (float t : {-10.0F, 2.0F, 9.0F}) EXPECT_EQ(single.Evaluate(t), 7) << t;
}

TEST(AnimationCurve, PassesThroughItsKeysInAnyOrder) {
  const AnimationCurve curve({{1, 4, 2, -1}, {0, 1, 0, 3}, {3, -2, 0.5F, 0}});
  ASSERT_EQ(curve.Keys().front().time, 0);
  for (const Keyframe& key : curve.Keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value) << key.time;
}

TEST(AnimationCurve, HermiteBetweenKeys) {
  // Flat tangents give the smoothstep; matching slopes give a straight line.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 10).Evaluate(0.5F), 10 * (3 * 0.0625F - 2 * 0.015625F));
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 10).Evaluate(1), 5);
  const AnimationCurve line = AnimationCurve::Linear(1, 2, 5, 10);
  // The slope is (10 - 2) / (5 - 1) = 2 per unit.
  for (float t : {1.5F, 2.0F, 3.7F, 4.9F}) EXPECT_NEAR(line.Evaluate(t), 2 + 2 * (t - 1), 1e-5F) << t;
  // Out tangent of the first key and in tangent of the second are the ones that count.
  const AnimationCurve sloped({{0, 0, 100, 1}, {1, 0, -1, 100}});
  EXPECT_NEAR(sloped.Evaluate(0.5F), 0.25F, 1e-6F);  // (s^3 - 2s^2 + s) + (s^3 - s^2) * -1 at s = 0.5
}

TEST(AnimationCurve, KeysAtOneTimeMakeAJump) {
  // Two keys share time 1: the earlier one ends the left side and the later one starts the right,
  // so their given order must be kept.
  const AnimationCurve step({{0, 0}, {1, 0}, {1, 5}, {2, 5}});
  EXPECT_EQ(step.Evaluate(0.999F), 0);
  EXPECT_EQ(step.Evaluate(1.001F), 5);
}

TEST(AnimationCurve, WrapModesBeyondTheKeys) {
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);  // 2 per unit over [1, 3]
  const struct {
    CurveWrap wrap;
    // Loop takes 7.25 to 1.25, which gives 0.5. PingPong runs backwards in alternate spans, so 3.5
    // mirrors to 2.5 and gives 3, and -1.5 lands there too after two mirrorings.
    float time, expected;
  } cases[] = {
      {CurveWrap::Clamp, 10, 4},      {CurveWrap::Clamp, -10, 0},     {CurveWrap::Loop, 3.5F, 1},
      {CurveWrap::Loop, 0.5F, 3},     {CurveWrap::Loop, 7.25F, 0.5F}, {CurveWrap::PingPong, 3.5F, 3},
      {CurveWrap::PingPong, 5.5F, 1}, {CurveWrap::PingPong, 0.5F, 1}, {CurveWrap::PingPong, -1.5F, 3},
  };
  for (const auto& c : cases) {
    curve.SetPreWrap(c.wrap);
    curve.SetPostWrap(c.wrap);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5F) << static_cast<int>(c.wrap) << " at " << c.time;
  }
  curve.SetPreWrap(CurveWrap::Clamp);
  curve.SetPostWrap(CurveWrap::Loop);
  // The two wraps are independent: Loop before the first key would give 2 here.
  EXPECT_EQ(curve.Evaluate(-4), 0);
}

TEST(AnimationCurve, JsonRoundTrip) {
  AnimationCurve curve({{0, 1, 0, 2.5F}, {0.75F, -3, 1, 1}});
  curve.SetPostWrap(CurveWrap::PingPong);
  const nlohmann::json json = curve.ToJson();
  EXPECT_EQ(json, nlohmann::json::parse(
                      R"({"keys": [[0, 1, 0, 2.5], [0.75, -3, 1, 1]], "pre": "clamp", "post": "pingpong"})"));
  EXPECT_EQ(AnimationCurve::FromJson(json), curve);
  // A key of two numbers gets flat tangents, keys are sorted on reading, and missing wraps take
  // the defaults.
  const AnimationCurve flat = AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [[1, 2], [0, 4]]})"));
  EXPECT_EQ(flat, AnimationCurve({{0, 4}, {1, 2}}));
}

TEST(AnimationCurve, MalformedJsonIsAFormatError) {
  // All of these parse as JSON, so the error has to come from FromJson. A key needs two or four
  // numbers; three is refused.
  for (const char* text :
       {R"([])", R"({})", R"({"keys": 3})", R"({"keys": [[1]]})", R"({"keys": [[1, 2, 3]]})", R"({"keys": [[1, "2"]]})",
        R"({"keys": [], "pre": "bounce"})", R"({"keys": [], "post": 1})"}) {
    EXPECT_THROW(AnimationCurve::FromJson(nlohmann::json::parse(text)), FormatError) << text;
  }
}

}  // namespace
}  // namespace Engine
