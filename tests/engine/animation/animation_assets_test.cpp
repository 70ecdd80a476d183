/*
 * Checks that animator controllers and their clips can be read from JSON, written back and loaded
 * from files. The first two tests work on one sample controller in memory: it must survive a round
 * trip, and single edits that make it unplayable must be refused with FormatError. The last test
 * goes through the asset folder as a scene would, from a component's controller field to a clip
 * file that moves the object.
 */
#include "engine/animation/animation_assets.h"

#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "animation_fixture.h"
#include "engine/animation/animation_registration.h"
#include "platform/temporary_folder.h"

namespace Engine::Testing {
namespace {

// Uses the four parameter types, a clip inside a state, events and a transition from any state.
// The tests below address states, parameters and transitions by index, so a change of order here
// breaks them.
constexpr const char* kController = R"({
  "parameters": [{"name": "Jump", "type": "trigger"}, {"name": "Grounded", "type": "bool", "default": true},
                 {"name": "Rate", "type": "float", "default": 1.5}, {"name": "Lives", "type": "int", "default": 3}],
  "entry": "Walk",
  "states": [
    {"name": "Idle", "clip": {"length": 2, "loop": true, "curves": [
      {"path": "Mesh", "component": "Swatch", "field": "color", "axis": 3, "keys": [[0, 1, 0, 0], [2, 0.5, 0, 0]]}],
      "events": [{"time": 1, "method": "Note", "argument": "half"}, {"time": 1.5, "method": "Ping", "component": "Journal"}]}},
    {"name": "Walk", "speed": 2, "speedParameter": "Rate", "loop": false},
    {"name": "Jump"}],
  "transitions": [
    {"from": "*", "to": "Jump", "conditions": [{"parameter": "Jump"}], "canTransitionToSelf": false},
    {"from": "Walk", "to": "Idle", "exitTime": 0.5, "duration": 0.25,
     "conditions": [{"parameter": "Grounded", "mode": "equals", "value": true},
                    {"parameter": "Rate", "mode": "less", "value": 2},
                    {"parameter": "Lives", "mode": "notEquals", "value": 0}]}]})";

TEST(AnimationAssetJson, ControllerAndClipSurviveWritingAndReading) {
  const Json written = AnimatorController::FromJson(Json::parse(kController)).ToJson();
  const AnimatorController read = AnimatorController::FromJson(written);
  // Compares two written forms, not the source text, so that defaults filled in by writing do not
  // matter. The checks after it catch values that a round trip would lose without a difference.
  EXPECT_EQ(read.ToJson(), written);
  EXPECT_EQ(read.States[read.EntryState].Name, "Walk");
  EXPECT_EQ(read.Parameters[2].Float, 1.5F);
  ASSERT_EQ(read.States[0].Clip->Events().size(), 2U);
  EXPECT_EQ(read.States[0].Clip->Curves()[0].Target, (PropertyBinding{"Mesh", "Swatch", "color", 3}));
  EXPECT_EQ(read.Transitions[1].ExitTime, 0.5F);
  EXPECT_EQ(read.Transitions[1].Conditions[2].Mode, ConditionMode::NotEquals);
}

TEST(AnimationAssetJson, RejectsWhatCouldNotPlay) {
  // Each pair puts one wrong value into the valid sample. Lives is an int where a float parameter
  // is wanted, a trigger or a bool cannot be compared by size, an event at 3 lies past the clip's
  // length of 2, and transition 0 has no exit time, so without conditions nothing would hold it
  // back. The last pair adds an unknown key, which must be refused rather than ignored.
  const std::pair<const char*, const char*> broken[] = {
      {"/states/0/speedParameter", R"("Lives")"},
      {"/transitions/0/conditions/0/mode", R"("greater")"},
      {"/transitions/1/conditions/0/mode", R"("less")"},
      {"/transitions/1/to", R"("Run")"},
      {"/transitions/1/conditions/1/parameter", R"("Speed")"},
      {"/transitions/0/conditions", "[]"},
      {"/transitions/0/duration", "-1"},
      {"/states/0/clip/length", "0"},
      {"/states/0/clip/events/0/time", "3"},
      {"/states/0/clip/curves/0/keys", R"([[0]])"},
      {"/states/1/name", R"("Idle")"},
      {"/states/2/name", R"("*")"},
      {"/parameters/0/type", R"("string")"},
      {"/entry", R"("Fly")"},
      {"/states/0/looping", "true"},
  };
  for (auto [pointer, value] : broken) {
    // Parsed afresh for each case so that the edits do not add up. Indexing by pointer overwrites
    // an existing value or creates the missing key.
    Json json = Json::parse(kController);
    json[Json::json_pointer(pointer)] = Json::parse(value);
    EXPECT_THROW(AnimatorController::FromJson(json), FormatError) << pointer << " = " << value;
  }
}

TEST_F(AnimatorTest, SceneDataFindsAnimatorAndLoadsControllerAndClipFiles) {
  Platform::Testing::TemporaryFolder folder;
  std::filesystem::create_directories(folder / "clips");
  // The stream is a temporary, so the file is closed and complete at the end of the statement. The
  // curve names no path and therefore drives the hero itself.
  std::ofstream(folder / "clips/grow.json") << R"({"length": 1, "curves": [
      {"component": "Transform", "field": "scale", "axis": 0, "keys": [[0, 1, 1, 1], [1, 2, 1, 1]]}]})";
  std::ofstream(folder / "hero.json") << R"({"states": [{"name": "Grow", "clip": "clips/grow.json"}]})";
  Assets::SetRoot(folder.Path());

  TypeRegistry registry;
  RegisterAnimationComponents(registry);
  const TypeInfo* type = registry.Find("Animator");
  ASSERT_NE(type, nullptr);
  // Added quietly so that the controller field can be filled in before the component wakes, as
  // when a scene is loaded.
  Component& component = hero->AddComponentQuietly(type->Create());
  // The controller field is a plain asset name, so the context never has to find an object.
  struct NoContext : LoadContext {
    Object* FindObject(const std::string&) override { return nullptr; }
    std::string Where() const override { return "test"; }
  } context;
  type->FindField("controller")->Read(&component, "hero.json", context);
  hero->WakeQuietComponents();
  Frame(0.05);
  // The scale curve runs straight from 1 to 2 in one second, so a frame of 0.05 seconds gives
  // 1.05.
  EXPECT_FLOAT_EQ(hero->GetTransform().LocalScale().x, 1.05F);
  EXPECT_EQ(AnimationAssets::Controller("hero.json")->States[0].ClipPath, "clips/grow.json");

  auto& missing = mesh->AddComponent<Animator>();
  missing.SetController("nowhere.json");
  // The first request reports the missing file by throwing; the second returns null.
  EXPECT_THROW(missing.LoadedController(), FormatError);
  EXPECT_EQ(missing.LoadedController(), nullptr) << "a broken asset is not read again every frame";
  // The root is global and points into the temporary folder, which is removed when the test ends.
  Assets::Reset();
}

}  // namespace
}  // namespace Engine::Testing
