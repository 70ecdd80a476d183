/*
 * Takes a `TessaryManager` through its states and checks what each step leaves behind: analytics
 * events, announced states, the painter's activity, the screen after a failed load and the pose of
 * the rock. The fixture puts the manager beside a real session, painter and play area, so one call
 * on the manager is followed into all of them. Opening a rock and the launch need frames, which
 * `Run` supplies before their results are checked. The current rock and the busy panel are static
 * and would outlive a test: the fixture's `TearDown` clears the rock, the test that sets the panel
 * clears it itself.
 */
#include "game/tessary_manager.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "game/session_fixture.h"
#include "painting/rock/plonket_rotator.h"
#include "platform/file_system.h"
#include "ui/create/create_area.h"
#include "ui/create/indexed_coloring_progress_bar.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using GameStateTest = SessionTest;

TEST_F(GameStateTest, OnlyAStateLeftAfterStartUpIsReportedAndEveryChangeIsAnnounced) {
  std::vector<GameState> announced;
  manager->StateChanged.AddListener(*manager, [&announced](GameState state) { announced.push_back(state); });

  manager->SetState(GameState::Tabs);
  EXPECT_FALSE(Sent("ChangeAppState")) << "leaving Off is not reported";
  // These two seconds become the `TimeSpent` of the next report.
  Run(2.0);
  manager->SetState(GameState::Tabs);
  EXPECT_TRUE(Logged("ChangeAppState - FromState: Tabs, ToState: Tabs, TimeSpent: 2")) << "the same state again";
  manager->StartCreate();
  manager->SetState(GameState::Play);

  // `StartCreate` sets its state itself, and the repeated Tabs counts as a change, so four calls
  // give four entries.
  EXPECT_EQ(announced, (std::vector<GameState>{GameState::Tabs, GameState::Tabs, GameState::Create, GameState::Play}));
  // No time has run since the last change, and the two seconds spent in Tabs are no longer on the
  // timer.
  EXPECT_FLOAT_EQ(manager->Timer(), 0);
}

TEST_F(GameStateTest, PlayTurnsThePainterOffAndPaintingTurnsItOn) {
  // The rock has to be current before play starts; the last line of this test shows the throw
  // without one.
  PutOnRock(NewPainting("Owl", {{1, "basic1"}}));
  manager->StartPlayMode(PlayMenuMode::SharePanel);
  EXPECT_FALSE(painter->IsActive());
  EXPECT_EQ(playModes, std::vector<PlayMenuMode>{PlayMenuMode::SharePanel});
  manager->StartPaintMode();
  EXPECT_TRUE(painter->IsActive());
  EXPECT_FALSE(painter->CanUndo()) << "a session starts without history";

  // The rock stays current here, so it is the state that makes `GiftPop` throw. Only then is the
  // rock taken away for the second refusal.
  manager->SetState(GameState::Tabs);
  EXPECT_THROW(manager->GiftPop(), Engine::InvalidOperationError) << "outside Play";
  TessaryManager::SetCurrentRock(nullptr, nullptr);
  EXPECT_THROW(manager->StartPlayMode(PlayMenuMode::SharePanel), Engine::NullError) << "play needs a rock";
}

TEST_F(GameStateTest, ADamagedPaintingFileBringsTheMenuBackAndIsLeftAlone) {
  std::shared_ptr<PlonketData> saved = NewPainting("Owl", {{1, "basic1"}});
  // A real save comes first, so that the file exists at the path the manager will look up.
  ASSERT_TRUE(saved->Save(false, true, false));
  const auto path = saved->GetPersistentPlonketPath();
  // The closing brace is missing, so the text is not valid JSON and cannot be parsed.
  ASSERT_TRUE(files.WriteFileDurably(path, "{\"version\": \"1.0.1\"").Ok());
  const std::string damaged = files.ReadFile(path).Value;

  PlonketUI::BusyPanel = &Engine::Object::Create("BusyPanel");
  manager->StartPaintingExistingRock(PlonketData::FromFilename(saved->Filename), false, false);
  Run(0.1);

  EXPECT_EQ(manager->State(), GameState::Tabs) << "a usable menu, not an empty screen";
  EXPECT_FALSE(TessaryManager::CurrentRock());
  EXPECT_FALSE(PlonketUI::BusyPanel->ActiveSelf()) << "taps reach the menu";
  EXPECT_TRUE(Sent("Error")) << "reported as PlonketNotLoaded";
  EXPECT_EQ(files.ReadFile(path).Value, damaged);
  // The pointer is static while the panel belongs to this test's scene, so a later test must not
  // find it.
  PlonketUI::BusyPanel = nullptr;
}

TEST_F(GameStateTest, TheLaunchPreparesTheCreateAreaSoThatTheProgressBarShows) {
  CreateArea& create = TessaryUI::Instance()->Create.Required();
  Engine::Object& barObject = Engine::Object::Create("ProgressBar", &create.GetTransform());
  create.IndexedColoringProgressBar = &barObject.AddComponent<IndexedColoringProgressBar>();
  // The bar starts switched off, so only the launch can have turned it on.
  barObject.SetActive(false);

  manager->StartRoutine(manager->LaunchFlow());
  Run(0.1);
  EXPECT_TRUE(barObject.ActiveSelf()) << "the progress bar is on by default";
}

TEST_F(GameStateTest, RenderingTheRockOnItsOriginPutsItsPoseBack) {
  PutOnRock(NewPainting("Owl", {{1, "basic1"}}));
  auto& rotator = painter->GetObject().AddComponent<PlonketRotator>();
  Engine::Transform& place = painter->GetTransform();
  // None of these is a neutral value, so a part of the pose left at the origin, at scale 1 or
  // unturned would show.
  const Engine::Vector3 position(0.3F, -0.2F, 0), scale(1.7F), turned(10, 35, 0);
  place.SetLocalPosition(position);
  place.SetLocalScale(scale);
  rotator.RotateTo(turned, 0);
  int captured = 0;
  manager->IconCaptured.AddListener(*manager, [&captured] { ++captured; });

  for (const RockOriginRenderingMode mode :
       {RockOriginRenderingMode::Icon, RockOriginRenderingMode::Share, RockOriginRenderingMode::Wallpaper}) {
    // Share starts from an inactive rock and the other two from an active one, so the active flag
    // must be put back to either value.
    painter->GetObject().SetActive(mode != RockOriginRenderingMode::Share);
    std::shared_ptr<Engine::Texture> picture;
    manager->RenderRockOnOrigin(picture, mode);
    SCOPED_TRACE(static_cast<int>(mode));
    EXPECT_EQ(place.LocalPosition(), position);
    EXPECT_EQ(place.LocalScale(), scale);
    EXPECT_NEAR(glm::distance(place.LocalEulerAngles(), turned), 0, 1e-3F);
    EXPECT_EQ(painter->GetObject().ActiveSelf(), mode != RockOriginRenderingMode::Share);
  }
  // The counter runs across all three renderings, so a share or wallpaper picture that raised the
  // event would push it past 1.
  EXPECT_EQ(captured, 1) << "only the icon counts as captured";
}

}  // namespace
}  // namespace Tessary::Testing
