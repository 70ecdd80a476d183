/*
 * Covers the general helpers: delayed calls, link queries, text, colour and angle arithmetic,
 * random picks, list JSON and scene objects. The delay tests bind actions to a runner component
 * and count how often they run while frames are stepped by hand, so the exact frame of a call
 * shows. The remaining tests mostly compare fixed inputs with exact results and check that
 * malformed text ends in a FormatError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "foundation/foundation_fixture.h"
#include "foundation/legacy/extension_methods.h"
#include "foundation/legacy/game_utils_delays.h"
#include "foundation/legacy/game_utils_math.h"
#include "foundation/legacy/game_utils_query.h"
#include "foundation/legacy/game_utils_random.h"
#include "foundation/legacy/game_utils_scene.h"
#include "foundation/legacy/game_utils_text.h"
#include "foundation/legacy/json_list.h"

namespace GameUtils {
namespace {

using Kelvorin::Testing::FoundationTest;

class Runner : public Engine::ComponentOf<Runner> {};

class DelayTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    runner = &Engine::Object::Create("Runner").AddComponent<Runner>();
  }
  Runner* runner = nullptr;
  int runs = 0;
  std::function<void()> Count() {
    return [this] { ++runs; };
  }
};

TEST_F(DelayTest, FrameCountIsExactAndZeroRunsAtOnce) {
  DelayedFrameActionInvoke(*runner, Count(), 0);
  EXPECT_EQ(runs, 1);
  DelayedFrameActionInvoke(*runner, Count(), 2);
  Frame();
  EXPECT_EQ(runs, 1);
  Frame();
  EXPECT_EQ(runs, 2);
  // A negative delay is treated like zero and runs inside the call.
  DelayedInvoke(*runner, Count(), -3);
  EXPECT_EQ(runs, 3);
}

TEST_F(DelayTest, SecondsWaitGameTimeAndZeroWaitsAFrame) {
  // Unlike a count of zero frames, zero seconds still waits for the next frame.
  DelayedActionInvoke(*runner, Count(), 0);
  EXPECT_EQ(runs, 0);
  Frame();
  EXPECT_EQ(runs, 1);
  DelayedActionInvoke(*runner, Count(), 0.5F);
  // 29 frames of 1/60 s are 0.483 s, short of 0.5. Two more follow instead of one, so rounding at
  // exactly 0.5 s cannot decide the result.
  for (int frame = 0; frame < 29; ++frame) Frame(1.0 / 60);
  EXPECT_EQ(runs, 1);
  Frame(1.0 / 60);
  Frame(1.0 / 60);
  EXPECT_EQ(runs, 2);
}

TEST_F(DelayTest, ADeactivatedRunnerDropsTheAction) {
  DelayedFrameActionInvoke(*runner, Count(), 1);
  // One frame spent inactive is enough: the action is dropped, not postponed until the runner is
  // active again.
  runner->GetObject().SetActive(false);
  Frame();
  runner->GetObject().SetActive(true);
  Frame();
  EXPECT_EQ(runs, 0);
}

TEST(GameUtilsQuery, SplitsDecodesAndReplaces) {
  using Map = std::map<std::string, std::string>;
  // A repeated key keeps its last value, and an empty part becomes an empty key. Escapes are
  // decoded before a plus turns into a space, so even %2B ends as a space.
  const std::pair<const char*, Map> cases[] = {
      {"tessary://gift?d=abc==&l=a+b%20c", {{"d", "abc"}, {"l", "a b c"}}},
      {"x?k=1&k=2&flag", {{"k", "2"}, {"flag", ""}}},
      {"x?a=%2B&&b=%C3%A9", {{"a", " "}, {"", ""}, {"b", "\xC3\xA9"}}},
      {"no-query", {}},
      {"x?", {{"", ""}}},
  };
  for (const auto& [link, expected] : cases) EXPECT_EQ(GetUriQueryParams(link), expected) << link;
}

TEST(GameUtilsQuery, BadEscapesAreFormatErrors) {
  // Keys are decoded too, as in %G1, and %FF is a well-formed escape whose byte is not valid
  // UTF-8.
  for (const char* link : {"x?a=%", "x?a=%4", "x?a=%zz", "x?%G1=1", "x?a=%FF"})
    EXPECT_THROW(GetUriQueryParams(link), Engine::FormatError) << link;
}

TEST(GameUtilsText, ParsesColoursAndLists) {
  EXPECT_EQ(HexToColor("#FF000080"), (Engine::Color{1, 0, 0, 128 / 255.0F}));
  EXPECT_EQ(HexToColor("FF0000"), (Engine::Color{1, 0, 0, 1}));
  EXPECT_THROW(HexToColor("#GG0000"), Engine::FormatError);
  EXPECT_THROW(HexToColor(""), Engine::FormatError);
  EXPECT_EQ(ExtensionMethods::ToHexString(Engine::Color{1, 0, 0, 128 / 255.0F}), "FF000080");

  EXPECT_EQ(ExtensionMethods::Join(",", std::vector<int>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(ExtensionMethods::Join(",", std::vector<int>{}), "");
  // Parts that are no number, are empty or do not fit an int are skipped, not reported.
  EXPECT_EQ(ExtensionMethods::SplitToInts("4,x,7,,99999999999", ','), (std::vector<int>{4, 7}));
  EXPECT_EQ(StringifyList(std::vector<float>{0.5F, 2}), "0.5, 2");
  EXPECT_EQ(ReplaceNewlinesWithSpaces("a\r\nb\rc\nd\n\n"), "a b c d  ");
  EXPECT_EQ(CleanObjName(" Rock (Clone)"), "Rock");
  EXPECT_EQ(FileUrlToPath("file:///tmp/a"), "/tmp/a");
}

TEST(GameUtilsText, FlattensCombinedFailures) {
  const Kelvorin::AggregateError inner(
      {std::make_exception_ptr(Engine::RangeError("b")), std::make_exception_ptr(Engine::NullError("c"))});
  const Kelvorin::AggregateError outer(
      {std::make_exception_ptr(Engine::FormatError("a")), std::make_exception_ptr(inner)});
  EXPECT_EQ(GetAggregatedExceptionMessage(outer), "a, b, c");
}

TEST(GameUtilsText, LightnessFollowsValueAndSaturation) {
  // Hue is a fraction of the circle, and lightness is the mean of the largest and smallest
  // channel: (0.5 + 0) / 2 = 0.25 in the last row.
  const std::pair<Engine::Color, Hsl> cases[] = {{{1, 0, 0, 1}, {0, 1, 0.5F}},
                                                 {{1, 1, 1, 1}, {0, 0, 1}},
                                                 {{0, 0, 0, 1}, {0, 0, 0}},
                                                 {{0, 0.5F, 0.5F, 1}, {0.5F, 1, 0.25F}}};
  for (const auto& [color, hsl] : cases) {
    const Hsl got = RGBToHSL(color);
    EXPECT_FLOAT_EQ(got.H, hsl.H);
    EXPECT_FLOAT_EQ(got.S, hsl.S);
    EXPECT_FLOAT_EQ(got.L, hsl.L);
  }
}

TEST(GameUtilsMath, SmoothingFactorsAtTheirEdges) {
  EXPECT_EQ(LerpTimeFactor(0, -1, 1.0F / 60), 0);
  EXPECT_EQ(LerpTimeFactor(1.5F, -1, 1.0F / 60), 1);
  EXPECT_FLOAT_EQ(LerpTimeFactor(0.1F, -1, 1.0F / 60), 0.1F);  // one reference frame
  // Two reference frames leave 0.9 * 0.9 = 0.81 of the distance, so the factor is 0.19.
  EXPECT_FLOAT_EQ(LerpTimeFactor(0.1F, 60, 2.0F / 60), 1 - 0.81F);
  // The ratio to a 1/60 s frame is kept within the bounds: 1/30 s gives 2, 1/240 s gives 0.25,
  // raised to 0.5.
  EXPECT_FLOAT_EQ(ScaleTimeFactor(0.5F, 2, -1, 1.0F / 30), 2);
  EXPECT_FLOAT_EQ(ScaleTimeFactor(0.5F, 2, -1, 1.0F / 240), 0.5F);
  // Reversed bounds: the lower one is tested first.
  EXPECT_FLOAT_EQ(ScaleTimeFactor(2, 1, -1, 1.0F / 240), 2);
  // The ratio 6 is not below 2 but above 1, so the second bound applies.
  EXPECT_FLOAT_EQ(ScaleTimeFactor(2, 1, -1, 0.1F), 1);
  EXPECT_FLOAT_EQ(StandardizeAngle(-30), 330);
  EXPECT_FLOAT_EQ(StandardizeAngle(720), 0);
  EXPECT_FLOAT_EQ(Mod(-1, 3), 2);
  EXPECT_FLOAT_EQ(Angle({-1, 0}), 270);
  EXPECT_FLOAT_EQ(EaseSigmoid(0, 10), 0);
  EXPECT_FLOAT_EQ(EaseSigmoid(1, 10), 1);
}

TEST(GameUtilsRandom, PicksFromTheGamesSource) {
  EXPECT_EQ(RandomItem(std::vector<Engine::Color>{}), (Engine::Color{0, 0, 0, 0}));
  std::vector<int> items{1, 2, 3, 4, 5};
  Shuffle(items);
  EXPECT_THAT(items, ::testing::UnorderedElementsAre(1, 2, 3, 4, 5));
  for (int draw = 0; draw < 20; ++draw) EXPECT_THAT(GetRandomIntFromCSV("3, 5,8"), ::testing::AnyOf(3, 5, 8));
  EXPECT_THROW(GetRandomIntFromCSV("3,x"), Engine::FormatError);
}

struct Entry {
  std::string name;
  float weight = 0;
  static void Describe(Engine::RecordFields<Entry>& fields) {
    fields.Field("name", &Entry::name).Field("weight", &Entry::weight);
  }
  bool operator==(const Entry&) const = default;
};

TEST(GameUtilsJsonList, WrapsAPlainList) {
  const std::vector<Entry> entries{{"a", 0.1F}, {"b", 2}};
  const std::string text = JsonList<Entry>::FromList(entries, false);
  // A whole float keeps a decimal part, 2.0, and 0.1F is written in its short form.
  EXPECT_EQ(text, R"({"list":[{"name":"a","weight":0.1},{"name":"b","weight":2.0}]})");
  EXPECT_EQ(JsonList<Entry>::FromJson(JsonList<Entry>::FromList(entries, true)), entries);
  EXPECT_EQ(JsonList<int>::FromJson(R"({"list":[3,4]})"), (std::vector<int>{3, 4}));
  EXPECT_THROW(JsonList<int>::FromJson("{\"list\":[3,"), Engine::FormatError);
  EXPECT_THROW(JsonList<int>::FromJson(R"({"list":["x"]})"), Engine::FormatError);
}

TEST_F(DelayTest, CanvasGroupSwitchesAsOne) {
  auto& group = Engine::Object::Create("Panel").AddComponent<Engine::CanvasGroup>();
  Enable(group, false);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_FALSE(group.BlocksRaycasts());
  EXPECT_FALSE(group.Interactable());
  auto& object = Engine::Object::Create("Old");
  SafeDestroy(object);
  // The renamed object is still readable through its reference, yet already counts as destroyed,
  // as null does.
  EXPECT_EQ(object.Name(), "Old!Old");
  EXPECT_TRUE(IsDestroyed(&object));
  EXPECT_TRUE(IsDestroyed(nullptr));
}

}  // namespace
}  // namespace GameUtils
