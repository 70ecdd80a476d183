/*
 * Exercises rock validation on three levels: one template broken a part at a time, the comparison
 * of numbered areas with weighted ones, and whole runs over the content roots. A broken template
 * surfaces as an exception, which a run turns into a report entry and lets through only when told
 * to stop. The report of the last run is static state, read back as a copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/bytes_asset.h"
#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/painter/mesh_painter.h"
#include "support/source_tree.h"
#include "tools/validation/validate_rocks.h"
#include "tools/validation/validation_fixture.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A rock that passes every check, made below an inactive holder so that none of its components wakes: areas 1
/// and 2 weighted and numbered, one hint point.
Engine::Object& SoundRock(Engine::Object& holder) {
  Engine::Object& rock = Engine::Object::Create("Pebble", &holder.GetTransform());
  MeshPainter& painter = rock.AddComponent<MeshPainter>();
  painter._colorWeightData = ColorWeightMap(std::map<int, float>{{0, 0.5F}, {1, 0.25F}, {2, 0.25F}});
  // The numbers cover areas 1 and 2 but not 0, which agrees with the weights because area 0 is
  // left out of the count.
  auto numbers = std::make_shared<IndexedColoringData>();
  numbers->Add("red", {1});
  numbers->Add("blue", {2});
  painter.SetIndexedData(numbers);
  painter.ColorData = std::make_shared<Engine::BytesAsset>();
  painter.overlayTexture = Engine::Texture::Create(4, 4);
  rock.AddComponent<MeshHintFocus>().AreaPoints.push_back({.AreaIndex = 1, .AreaSize = 10});
  return rock;
}

// Dereferences unchecked, so the rock must still have its painter.
MeshPainter& PainterOf(Engine::Object& rock) { return *rock.GetComponent<MeshPainter>(); }

TEST_F(ValidationTest, EachMissingPartOfARockFailsWithItsOwnMessageAndKind) {
  Engine::Object& holder = Engine::Object::Create("Holder");
  holder.SetActive(false);
  // The unbroken rock has to pass first; otherwise a failure below could come from the rock itself
  // and not from the part a case breaks.
  ASSERT_NO_THROW(ValidateRocks::ValidateTemplate(SoundRock(holder)));

  struct Case {
    const char* message;
    // True where ArgumentError is expected, false for NullError. Only the emptied colour list is
    // an argument failure: the data is there but unusable, while the other cases lack something.
    bool argumentFailure;
    std::function<void(Engine::Object&)> breakIt;
  };
  const Case cases[] = {
      {"painter is missing", false, [](Engine::Object& r) { Engine::Object::Destroy(PainterOf(r)); }},
      {"failed to locate rock color data", false, [](Engine::Object& r) { PainterOf(r)._colorWeightData = {}; }},
      {"indexed coloring data is missing", false, [](Engine::Object& r) { PainterOf(r).SetIndexedData(nullptr); }},
      {"indexed coloring data is set but empty", true,
       [](Engine::Object& r) { PainterOf(r).GetIndexedColoringData()->Colors.clear(); }},
      {"missing color data asset", false, [](Engine::Object& r) { PainterOf(r).ColorData = nullptr; }},
      {"missing overlay texture", false, [](Engine::Object& r) { PainterOf(r).overlayTexture = nullptr; }},
      {"rock is missing hint focusing behaviour", false,
       [](Engine::Object& r) { Engine::Object::Destroy(*r.GetComponent<MeshHintFocus>()); }},
      {"rock's hint areas are empty", false,
       [](Engine::Object& r) { r.GetComponent<MeshHintFocus>()->AreaPoints.clear(); }},
  };
  for (const Case& broken : cases) {
    SCOPED_TRACE(broken.message);
    // Built anew for each case, because the damage done by the one before is permanent.
    Engine::Object& rock = SoundRock(holder);
    broken.breakIt(rock);
    try {
      ValidateRocks::ValidateTemplate(rock);
      // Reached only if the broken rock got through. An exception of another type is caught by
      // neither handler and ends the test with the remaining cases not run.
      ADD_FAILURE() << "passed";
    } catch (const Engine::ArgumentError& failure) {
      EXPECT_TRUE(broken.argumentFailure);
      EXPECT_STREQ(failure.what(), broken.message);
    } catch (const Engine::NullError& failure) {
      EXPECT_FALSE(broken.argumentFailure);
      EXPECT_STREQ(failure.what(), broken.message);
    }
  }
}

TEST(ValidateColorCounts, NamesTheAreasThatOnlyOneSideHas) {
  const ColorWeightMap weights(std::map<int, float>{{0, 0.4F}, {1, 0.2F}, {2, 0.2F}, {3, 0.2F}});
  const auto numbered = [](std::vector<std::vector<int>> areasByNumber) {
    IndexedColoringData data;
    // Names count up from the current size: {{1, 3}, {2}} gives c0 with areas 1 and 3, then c1
    // with area 2.
    for (const auto& areas : areasByNumber) data.Add("c" + std::to_string(data.Colors.size()), areas);
    return data.Colors;
  };
  // Area 0 is the bare stone: it carries no number and is not counted.
  EXPECT_NO_THROW(ValidateRocks::ValidateColorCounts(numbered({{1, 3}, {2}}), weights));

  // The brackets list the areas that the other side lacks. In the last case both sides count three
  // areas, yet 7 and 8 have no weight and 2 and 3 have no number, so equal counts alone do not
  // pass.
  const std::pair<std::vector<std::vector<int>>, const char*> mismatches[] = {
      {{{1, 2, 3, 9}}, "color count mismatch: indexedColors=4 (9), colors=3 ()"},
      {{{1}, {2}}, "color count mismatch: indexedColors=2 (), colors=3 (3)"},
      {{{1, 7}, {8}}, "color count mismatch: indexedColors=3 (7,8), colors=3 (2,3)"},
  };
  for (const auto& [areas, message] : mismatches) {
    try {
      ValidateRocks::ValidateColorCounts(numbered(areas), weights);
      ADD_FAILURE() << message;
    } catch (const Engine::ArgumentError& failure) {
      EXPECT_STREQ(failure.what(), message);
    }
  }
}

TEST(RockValidationReport, ListsEveryRockAndTheReasonOfEachInvalidOne) {
  const std::vector<RockValidationEntry> entries = {{"Owl", ""}, {"Fox", "painter is missing"}, {"Frog", ""}};
  const std::string report = RockValidationEntryExtensions::GetReportString(entries);
  std::vector<std::string> lines;
  // Splits at newlines. For a last line without one, substr clips the huge length that npos
  // yields; a trailing newline adds no empty line. The five lines are one heading, three rocks and
  // one reason.
  for (size_t start = 0; start < report.size();) {
    const size_t end = report.find('\n', start);
    lines.push_back(report.substr(start, end - start));
    start = end == std::string::npos ? report.size() : end + 1;
  }
  ASSERT_EQ(lines.size(), 5u) << report;
  EXPECT_TRUE(lines[0].starts_with("RockValidationReport (")) << lines[0];
  EXPECT_THAT(std::vector(lines.begin() + 1, lines.end()),
              ElementsAre(" Owl: IsValid=True", " Fox: IsValid=False", "  painter is missing", " Frog: IsValid=True"));

  EXPECT_EQ(RockValidationEntryExtensions::GetInvalidItemsString(entries), "Fox: painter is missing\n");
  EXPECT_EQ(RockValidationEntryExtensions::GetInvalidItemsString({{"Owl", ""}, {"Frog", ""}}), "");
  EXPECT_TRUE((RockValidationEntry{"Owl", ""}.IsValid()));
}

TEST_F(ValidationTest, EveryShippedRockIsValidAndEachRunStartsAFreshReport) {
  // The second pass shows that a run replaces the report: entries added to the old one would make
  // 84, not 42.
  for (int run = 0; run < 2; ++run) {
    ValidateRocks::ContinueOnError();
    const auto report = ValidateRocks::GetLastReportCopy();
    ASSERT_EQ(report.size(), 42u) << "run " << run;
    EXPECT_EQ(RockValidationEntryExtensions::GetInvalidItemsString(report), "");
    EXPECT_EQ(report.front().RockId, "Barn");
  }
  EXPECT_TRUE(Logged("ValidatingRocks"));
  EXPECT_TRUE(Logged(" Owl: IsValid=True"));
}

/// The shipped content with one more rock template, "Broken", that has no painter: it sorts third.
class BrokenRockTest : public ValidationTest {
 protected:
  BrokenRockTest() {
    std::filesystem::create_directories(extra.Path() / "rocks");
    std::ofstream(extra.Path() / "rocks" / "Broken.json")
        << R"({"name": "Broken", "components": [{"type": "MeshHintFocus"}]})";
    // The runs below find 43 rocks, the 42 shipped ones and this one, so the list has to be
    // gathered across the roots.
    Engine::Assets::SetRoot(extra.Path());
    Engine::Assets::AddRoot(SourceTree() / "content");
    Engine::Assets::AddRoot(TESSARY_BAKED_CONTENT);
  }
  ScratchFolder extra;
};

TEST_F(BrokenRockTest, ABrokenRockIsRecordedAndTheRunGoesOnUnlessToldToStop) {
  ValidateRocks::Perform(false);
  auto report = ValidateRocks::GetLastReportCopy();
  ASSERT_EQ(report.size(), 43u);
  EXPECT_EQ(RockValidationEntryExtensions::GetInvalidItemsString(report), "Broken: painter is missing\n");
  EXPECT_TRUE(Logged("validation failed: painter is missing"));

  // The entry is recorded before the exception leaves the run, so the report ends with the broken
  // rock as its third entry and the 40 rocks after it are absent.
  EXPECT_THROW(ValidateRocks::Perform(true), Engine::NullError);
  report = ValidateRocks::GetLastReportCopy();
  ASSERT_EQ(report.size(), 3u) << "the run ends at the broken rock";
  EXPECT_EQ(report[2].RockId, "Broken");
  EXPECT_FALSE(report[2].IsValid());
  EXPECT_TRUE(Logged(" Broken: IsValid=False")) << "the report is logged also when the run stops";
}

}  // namespace
}  // namespace Tessary::Testing
