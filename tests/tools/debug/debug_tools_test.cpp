// The debug level, the time travel, the panel's alert line and toggle group, and the small rules of the development
// aids, on their own.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/mesh_file.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/time/time.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "foundation/behaviours/pointer_behaviours.h"
#include "foundation/core/date_time.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "painting/painter/indexed_coloring_data.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"
#include "tools/debug/app_debug.h"
#include "tools/debug/debug_panel.h"
#include "tools/editing/color_graph.h"
#include "tools/editing/numbers_placement_generator.h"
#include "tools/test_scenes/mesh_touch_test.h"
#include "tools/tool_hooks.h"
#include "ui/legacy/bundle_offer.h"

namespace Tessary {
namespace {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::KelvorinPrefs;

/// Stored settings in a scratch folder and a wall clock at a known moment, in a scene of its own.
class DebugToolsTest : public Engine::Testing::SceneTest {
 protected:
  // The store and the clock are handed over as plain pointers to members of the fixture, so the
  // store has to be created before UseStore gets it. The clock is set to noon UTC on 10 March 2024
  // before it becomes the engine's clock.
  void SetUp() override {
    SceneTest::SetUp();
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    KelvorinPrefs::UseStore(store.get());
    clock.SetUtc(Platform::FromCivil({.Year = 2024, .Month = 3, .Day = 10, .Hour = 12}));
    Engine::Time::SetClock(&clock);
  }
  // Takes the clock and the store out of global use while both still exist. Left in place, the two
  // pointers would dangle once the fixture is destroyed.
  void TearDown() override {
    Engine::Time::SetClock(nullptr);
    KelvorinPrefs::UseStore(nullptr);
    SceneTest::TearDown();
  }
  // The manual clock stands still unless it is set, so the time travel test can compare dates
  // built from Now() for exact equality.
  static DateTime Now() { return DateTime::UtcNow(); }

  Testing::ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  Platform::ManualClock clock;
};

TEST_F(DebugToolsTest, OnlyThePanelLevelReadsAsALevel) {
  EXPECT_EQ(AppDebug::GetDebugOption(), DebugOption::None) << "absent";
  const std::pair<int, DebugOption> stored[] = {
      {0, DebugOption::None}, {1, DebugOption::None}, {5, DebugOption::None}, {61470, DebugOption::Panel}};
  // Each round overwrites the same key. 1 and 5 read as None although they are not 0, so a nonzero
  // value alone does not switch the panel level on.
  for (auto [value, option] : stored) {
    KelvorinPrefs::Set<int>("DebugOption", value);
    EXPECT_EQ(AppDebug::GetDebugOption(), option) << value;
  }
  // The loop leaves 61470 stored, so the 0 read back below can only have been written by this
  // call.
  AppDebug::SetDebugOption(DebugOption::None);
  EXPECT_EQ(KelvorinPrefs::Get<int>("DebugOption"), 0);
}

TEST_F(DebugToolsTest, TimeTravelMovesStoredDatesBackAndLeavesAnAbsentRatingAlone) {
  // Worked dates: 30 hours before 1 March 2024 08:00 is 29 February 02:00, 2024 being a leap year.
  // Keys that age from now land on 9 March 06:00.
  const DateTime hintGift = DateTime::FromCivil(2024, 3, 1, 8, 0, 0, Kelvorin::DateTimeKind::Utc);
  GameUtils::SetPrefsDate("FirstHintGiftTime", hintGift);
  KelvorinPrefs::Set<std::string>("FirstRunTime", "not a date");
  AppDebug::PromoteUserTime(30);

  const TimeSpan back = TimeSpan::FromHours(30);
  EXPECT_EQ(GameUtils::StrToDate(KelvorinPrefs::Get<std::string>("FirstRunTime")), Now() - back)
      << "an unreadable first run ages from now";
  EXPECT_EQ(GameUtils::GetPrefsDate("FirstHintGiftTime", DateTime()), hintGift - back);
  EXPECT_EQ(GameUtils::GetPrefsDate("LastHintReceived", DateTime()), Now() - back) << "absent: written, aged";
  // The rating and the bundle offer differ from LastHintReceived: moving time must not create
  // them, because a written date would look like a rating or an offer that never took place.
  EXPECT_FALSE(KelvorinPrefs::Contains("RATING_LAST_KEY")) << "absent: left absent";
  EXPECT_TRUE(KelvorinPrefs::Contains("lastSessionTime"));
  EXPECT_FALSE(KelvorinPrefs::Contains(BundleOffer::BUNDLE_OFFER_KEY)) << "absent: no offer is made";

  // A stored offer is read before it moves, so what was stored moves rather than being replaced by an empty record.
  BundleOffer::created = BundleOffer::used = hintGift;
  BundleOffer::dayCount = 2;
  BundleOffer::Save();
  // Only the values in memory are emptied here; the saved record stays. The dates checked below
  // can therefore come from nowhere but the store.
  BundleOffer::created = BundleOffer::used = DateTime();
  BundleOffer::dayCount = 0;
  AppDebug::PromoteUserTime(30);
  // Reads the record again so that the checks see what was saved, not what the call above left in
  // memory.
  BundleOffer::Load();
  EXPECT_EQ(BundleOffer::created, hintGift - back);
  EXPECT_EQ(BundleOffer::used, hintGift - back);
  EXPECT_EQ(BundleOffer::dayCount, 2);

  // The rating date is stored only after both thirty-hour moves, so just the two hours below apply
  // to it: 08:00 becomes 06:00 on 1 March.
  GameUtils::SetPrefsDate("RATING_LAST_KEY", hintGift);
  AppDebug::SubstractPrefsHours("RATING_LAST_KEY", 2, false);
  EXPECT_EQ(GameUtils::GetPrefsDate("RATING_LAST_KEY", DateTime()), hintGift - TimeSpan::FromHours(2));
}

TEST_F(DebugToolsTest, AlertsGatherOnOneLineOfThePanel) {
  Engine::Object& canvas = Engine::Object::Create("Canvas");
  Engine::Object& panel = Engine::Object::Create("DebugPanel", &canvas.GetTransform());
  Engine::Object& alert = Engine::Object::Create("DebugAlert", &panel.GetTransform());
  Engine::Text& line = Engine::Object::Create("Line", &alert.GetTransform()).AddComponent<Engine::Text>();
  // Both objects start switched off, so the active flags checked below show that ShowDevAlert
  // switched on the panel as well as the alert inside it.
  alert.SetActive(false);
  panel.SetActive(false);

  DebugPanel::ShowDevAlert("DEBUG_GATE_PANEL");
  // The second alert has to join the first after a comma; replacing the text would lose the
  // earlier warning.
  DebugPanel::ShowDevAlert("DEBUG_NOTIFICATIONS");
  EXPECT_TRUE(panel.ActiveSelf() && alert.ActiveSelf());
  EXPECT_EQ(line.Content(), "ALERT: DEBUG_GATE_PANEL, DEBUG_NOTIFICATIONS");
  DebugPanel::Show(false);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(DebugToolsTest, TheSkipButtonCountsAsHeldFromItsPressToItsRelease) {
  // The hooks have to be installed before the press, since the test also reads the button through
  // AppHooks and not only through DebugPanel.
  InstallToolHooks::Perform();
  Engine::Object& panelObject = Engine::Object::Create("DebugPanel");
  Engine::Object& button = Engine::Object::Create("SkipButton", &panelObject.GetTransform());
  // The button and its notifier are in place under the panel before the DebugPanel component is
  // added.
  auto& notifier = button.AddComponent<Kelvorin::PointerUpDownNotifier>();
  panelObject.AddComponent<DebugPanel>();
  // SkipPressed is static and so outlives any one panel. Starting from false makes sure that the
  // true seen below comes from this press.
  ASSERT_FALSE(DebugPanel::SkipPressed);

  notifier.OnPointerDown(Engine::PointerEventData{});
  EXPECT_TRUE(DebugPanel::SkipPressed);
  EXPECT_TRUE(Kelvorin::AppHooks::IsDebugSkipPressed()) << "the editor key helpers read it";
  notifier.OnPointerUp(Engine::PointerEventData{});
  EXPECT_FALSE(DebugPanel::SkipPressed);
  EXPECT_FALSE(Kelvorin::AppHooks::IsDebugSkipPressed());
}

TEST_F(DebugToolsTest, TheLevelTogglesKeepExactlyOneOn) {
  Engine::Object& panelObject = Engine::Object::Create("DebugPanel");
  DebugPanel& panel = panelObject.AddComponent<DebugPanel>();
  Engine::Object& group = Engine::Object::Create("Levels", &panelObject.GetTransform());
  Engine::Toggle& off = Engine::Object::Create("LevelOff", &group.GetTransform()).AddComponent<Engine::Toggle>();
  Engine::Toggle& on = Engine::Object::Create("LevelPanel", &group.GetTransform()).AddComponent<Engine::Toggle>();
  // Setting toggles without notifying keeps their listeners out of the test, so the explicit
  // SetToggleInGroup calls do all the work.
  off.SetIsOnWithoutNotify(true);

  on.SetIsOnWithoutNotify(true);
  // The toggle is changed first and passed on afterwards, the order in which a click reports
  // itself. The call then has to switch off the other toggle under the same parent.
  panel.SetToggleInGroup(&on);
  EXPECT_TRUE(on.IsOn());
  EXPECT_FALSE(off.IsOn()) << "switching one on switches the other off";

  // The other toggle is already off, so this leaves none on. SetToggleInGroup has to switch the
  // same toggle back on to keep one level chosen.
  on.SetIsOnWithoutNotify(false);
  panel.SetToggleInGroup(&on);
  EXPECT_TRUE(on.IsOn()) << "the only one on cannot be switched off";
}

TEST_F(DebugToolsTest, ColourPlotPlacesColoursBySpace) {
  Engine::Object& object = Engine::Object::Create("Plot");
  object.SetActive(false);
  ColorGraph& graph = object.AddComponent<ColorGraph>();
  graph.type = ColorGraph::Type::RGB;
  // Channels from 0 to 1 spread over -5 to 8, that is 13 * c - 5: red 1 gives 8, green 0 gives -5
  // and blue 0.5 gives 1.5.
  EXPECT_EQ(graph.GetPosByColor(1, 0, 0.5F, 1), Engine::Vector3(8, -5, 1.5F));
  graph.type = ColorGraph::Type::HSV;
  // Hue uses a factor of 10 instead of 13. Blue has hue 2/3, so x is about 1.67, while full
  // saturation and full value both give 8.
  EXPECT_EQ(graph.GetPosByColor(0, 0, 1, 1), Engine::Vector3(10 * (2.0F / 3) - 5, 8, 8)) << "pure blue";
  // A type outside the known ones must throw and not fall back to one of the colour spaces.
  graph.type = static_cast<ColorGraph::Type>(7);
  EXPECT_THROW(graph.GetPosByColor(0, 0, 0, 1), Engine::ArgumentError);
}

TEST(NumbersPlacement, FindsTheFirstNumberOfAColour) {
  // The colour "leaf" stands at 0 and 2, and the search has to stop at 0. A colour that is not in
  // the list gives -1.
  const std::vector<IndexedColor> numbers = {IndexedColor::New("leaf"), IndexedColor::New("sky"),
                                             IndexedColor::New("leaf")};
  const std::pair<const char*, int> cases[] = {{"leaf", 0}, {"sky", 1}, {"sand", -1}, {"", -1}};
  for (auto [colour, index] : cases)
    EXPECT_EQ(NumbersPlacementExtensions::FindIndexOf(numbers, colour), index) << colour;
}

TEST_F(DebugToolsTest, PinchAndPanGoThroughTheProxyWithinTheirLimits) {
  Engine::Screen::SetGameSize(540, 960);
  Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>().GetTransform().SetPosition({0, 0, -10});
  Engine::MeshFile box;
  // Three corners are enough to fix the bounds: x runs from -1.5 to 1.5, y from -1 to 1 and z from
  // -0.5 to 0.5, which gives the size (3, 2, 1) expected below.
  box.Vertices = {{-1.5F, -1, -0.5F}, {1.5F, -1, -0.5F}, {1.5F, 1, 0.5F}};
  box.Normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  box.UV = {{0, 0}, {1, 0}, {1, 1}};
  box.Triangles = {0, 1, 2};
  Engine::Object& pebble = Engine::Object::Create("Pebble");
  Engine::Object::Create("Mesh", &pebble.GetTransform()).AddComponent<Engine::MeshFilter>().SetSharedMesh(box.ToMesh());
  // Added after the child mesh, because TargetSize is checked straight away, before any frame has
  // run.
  MeshTouchTest& touch = pebble.AddComponent<MeshTouchTest>();
  touch.ScaleRange = {1, 4};
  touch.ZoomThreshold = 1.2F;
  EXPECT_EQ(touch.TargetSize, Engine::Vector3(3, 2, 1));
  ASSERT_TRUE(MeshTouchTest::_targetClone);
  EXPECT_EQ(MeshTouchTest::_targetClone->GetObject().Name(), "TargetClone");

  // 5 lies above the range's upper end of 4. The scale stays at 1 and is not clamped to 4.
  touch.HandlePinch(5);
  EXPECT_FLOAT_EQ(touch.TargetScale(), 1) << "a pinch past the range is ignored as a whole";
  Frame();
  // Read after a frame, so that whatever the frame itself does to the proxy is not mistaken for a
  // pan.
  const Engine::Vector3 rest = MeshTouchTest::_targetClone->LocalPosition();
  touch.MoveSingleTouch({80, 0});
  EXPECT_EQ(MeshTouchTest::_targetClone->LocalPosition(), rest) << "one finger does not pan an unzoomed pebble";

  // 2 lies inside the range of 1 to 4 and above the zoom threshold of 1.2, so this pinch is
  // accepted and also counts as zoomed in. The flag is checked after the next frame.
  touch.HandlePinch(2);
  EXPECT_FLOAT_EQ(touch.TargetScale(), 2);
  Frame();
  EXPECT_TRUE(touch._isZoomed);
  const Engine::Vector3 zoomed = MeshTouchTest::_targetClone->LocalPosition();
  touch.MoveSingleTouch({80, 0});
  EXPECT_NE(MeshTouchTest::_targetClone->LocalPosition(), zoomed) << "zoomed in, one finger pans";
}

}  // namespace
}  // namespace Tessary
