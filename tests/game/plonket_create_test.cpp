/*
 * Plays painting sessions from their opening through taps to an end, a cancel, a save or a
 * recovery, and checks states, files, counts and menus. A typical test puts a painting on the
 * rock, starts the session, taps an area and runs time forward before the next step. What became
 * of a painting is read from its dirty mark, its library entry and its file. The recovery tests
 * start from stored values instead of an opened session.
 */
#include "game/plonket_create.h"

#include <gtest/gtest.h>

#include "data/catalogue/create_element_plonket_color.h"
#include "data/data_hooks.h"
#include "foundation/legacy/game_utils_dates.h"
#include "game/session_fixture.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/mesh_painter.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "ui/create/color_palette.h"

namespace Tessary::Testing {
namespace {

using State = PlonketCreate::StateType;

TEST_F(SessionTest, ANewPaintingGoesThroughReadyToOffAndEndsInPlayWithItsFileAndCount) {
  PutOnRock(NewPainting("Owl", {}));
  session->StartCreateProcess(GameMode::FreePaint);
  EXPECT_EQ(session->State(), State::Paint);
  EXPECT_TRUE(painter->IsActive()) << "the painter takes taps once the session starts";

  TapArea(1);
  Run(1.0);
  session->NextPressed();

  EXPECT_EQ(states, (std::vector<State>{State::Paint, State::Ready, State::Off}));
  EXPECT_EQ(manager->State(), GameState::Play);
  EXPECT_EQ(Stored("TotalRocksCreated"), 1);
  const PlonketData& data = *TessaryManager::CurrentData();
  EXPECT_FALSE(data.IsDirty());
  EXPECT_TRUE(library->Contains(data));
  EXPECT_TRUE(files.Exists(data.GetPersistentPlonketPath()));
  EXPECT_TRUE(Sent("CreateDoneFreePaint"));
}

TEST_F(SessionTest, AFreePaintingOpensThePaletteOnAColourThatTheFirstTapPaints) {
  palette->SetIsActive(false);
  // The chosen colour is static; set to null, it can only be filled by the opening below.
  ColorPalette::Color = nullptr;
  PutOnRock(NewPainting("Owl", {}));
  session->StartCreateProcess(GameMode::FreePaint);
  ASSERT_TRUE(palette->IsActive());
  ASSERT_NE(ColorPalette::Color, nullptr) << "the opening chooses the first colour";

  TapArea(1);
  Run(1.0);
  EXPECT_EQ(TessaryManager::CurrentData()->GetColorID(1, 1), ColorPalette::Color->Name());
}

TEST_F(SessionTest, TheNextButtonOutsideAPaintingDoesNothing) {
  PutOnRock(NewPainting("Owl", {{1, "basic1"}}));
  // The session is still Off here, as nothing started it; the press must neither change a state
  // nor count a painting.
  session->NextPressed();
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(Stored("TotalRocksCreated"), 0);
  EXPECT_EQ(manager->State(), GameState::Off);
}

TEST_F(SessionTest, ACancelKeepsAPaintingWithPaintAndDeletesOneWithout) {
  const struct {
    const char* name;
    bool paint;
  } cases[] = {{"painted", true}, {"untouched", false}};
  for (const auto& c : cases) {
    PutOnRock(NewPainting("Owl", {}));
    session->StartCreateProcess(GameMode::FreePaint);
    if (c.paint) {
      TapArea(2);
      Run(1.0);
    }
    // Keeps the painting alive, as the cancel takes the rock away and its data is still examined
    // afterwards.
    const std::shared_ptr<PlonketData> painting = TessaryManager::CurrentDataShared();
    // The -1 tells an event that never came from one that reports 0.
    int cancelled = -1;
    session->Cancelled.AddListener(*session, [&cancelled](int count) { cancelled = count; });

    session->CancelCreateConfirm();

    EXPECT_EQ(cancelled, c.paint ? 1 : 0) << c.name;
    EXPECT_EQ(library->Contains(*painting), c.paint) << c.name;
    EXPECT_EQ(files.Exists(painting->GetPersistentPlonketPath()), c.paint) << c.name;
    EXPECT_EQ(session->State(), State::Off) << c.name;
    EXPECT_EQ(manager->State(), GameState::Tabs) << c.name << ": back to the menu";
    EXPECT_FALSE(TessaryManager::CurrentRock()) << c.name << ": the rock goes";
    // The listener writes to a local of this pass, so it goes before the pass ends.
    session->Cancelled.RemoveListener(*session);
  }
  // Both cancels count, also the one whose painting was deleted, and that is enough for onboarding
  // to be done.
  EXPECT_EQ(Stored("TotalRocksCreateCancels"), 2);
  EXPECT_TRUE(TessaryManager::OnboardingDone());
}

TEST_F(SessionTest, APaintingIsMarkedCleanOnlyOnceItsFileIsWritten) {
  PutOnRock(NewPainting("Owl", {}));
  session->StartCreateProcess(GameMode::FreePaint);
  TapArea(1);
  Run(1.0);
  PlonketData& data = *TessaryManager::CurrentData();
  ASSERT_TRUE(data.IsDirty());

  std::vector<std::string> toasts;
  DataHooks::Installed().ShowNotification = [&toasts](std::string_view text) { toasts.emplace_back(text); };
  // A save needs a rename to succeed, so failing each rename until ClearFaults makes both attempts
  // fail. Each failure gives one toast, hence the two expected below.
  files.InjectFault({.Operation = Platform::FileOperation::Rename, .Once = false});
  manager->ForceAutoSave();
  EXPECT_TRUE(data.IsDirty()) << "a failed pause save is tried again at the next pause";
  session->SaveRockAfterCreate();
  EXPECT_TRUE(data.IsDirty()) << "nor does a failed finishing save count as written";
  EXPECT_EQ(toasts, (std::vector<std::string>{"Unable to save data.", "Unable to save data."})) << "the player is told";

  files.ClearFaults();
  manager->ForceAutoSave();
  EXPECT_FALSE(data.IsDirty());
  EXPECT_TRUE(files.Exists(data.GetPersistentPlonketPath()));
}

TEST_F(SessionTest, APauseWritesNothingForAPaintingWithoutChangesOrOutsideASession) {
  // The painting has paint from the start, so a missing file is due to the absent session, not to
  // an empty painting.
  PutOnRock(NewPainting("Owl", {{1, "basic1"}}));
  PlonketData& data = *TessaryManager::CurrentData();
  manager->ForceAutoSave();
  EXPECT_FALSE(files.Exists(data.GetPersistentPlonketPath())) << "no session";

  session->StartEditingProcess();
  ASSERT_EQ(session->State(), State::PaintEdit);
  manager->ForceAutoSave();
  EXPECT_FALSE(files.Exists(data.GetPersistentPlonketPath())) << "an edit without a change";
}

TEST_F(SessionTest, AnEditEndsOnTheContinuePanelOnlyWhenItFinishedThePainting) {
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  const struct {
    const char* name;
    std::vector<std::pair<int, std::string>> before;
    bool completedInEdit;
  } cases[] = {
      {"finished in the edit", {{1, "basic1"}, {2, "basic2"}, {3, "basic1"}, {4, "basic3"}}, true},
      {"finished before", {{1, "basic1"}, {2, "basic2"}, {3, "basic1"}, {4, "basic3"}, {5, "basic3"}}, false},
  };
  for (const auto& c : cases) {
    PutOnRock(NewPainting("Owl", c.before, true));
    session->StartEditingProcess();
    if (c.completedInEdit) {
      // The first case lacks area 5, which the second has in basic3; this tap with basic3 paints
      // it and so finishes the painting during the edit.
      PaintByNumbersManager::SelectedColor = Color("basic3");
      PaintByNumbersManager::SelectedColorIndex = 2;
      painter->ProcessTapIndexedMode({0, 0, 5}, UVOf(11, 2));
      Run(1.0);
    }
    // Drops the modes gathered before the ending, so the comparison sees only what the ending
    // sends.
    playModes.clear();
    session->StartRoutine(session->CompletePaintEditing());
    Run(0.1);
    EXPECT_EQ(manager->State(), GameState::Play) << c.name;
    EXPECT_EQ(session->State(), State::Off) << c.name;
    EXPECT_EQ(playModes,
              std::vector<PlayMenuMode>{c.completedInEdit ? PlayMenuMode::ContinuePanel : PlayMenuMode::SharePanel})
        << c.name;
  }
}

class RecoveryTest : public SessionTest {
 protected:
  // Writes the three values a recovery reads: the session's state, the time it was stored and the
  // autosaved painting.
  void Store(State state, Kelvorin::DateTime time) {
    Platform::SettingsStore& store = Kelvorin::SDK::KelvorinPrefs::Store();
    store.SetInt("CREATE_STATE_KEY", static_cast<int>(state));
    store.SetString("CREATE_TIME_KEY", GameUtils::DateToStr(time));
    store.SetString(PlonketData::AutosaveDataKey, NewPainting("Owl", {{1, "basic1"}})->ToJson());
  }
};

TEST_F(RecoveryTest, AStaleOrFinishedSessionIsNotRecovered) {
  const Kelvorin::DateTime now = Kelvorin::DateTime::UtcNow();
  // Each case spoils one value and leaves the others good: a painting state that is five hours
  // old, or a current time with the state Off.
  const struct {
    const char* name;
    State state;
    Kelvorin::DateTime time;
  } cases[] = {
      {"five hours ago", State::Paint, now - Kelvorin::TimeSpan::FromHours(5)},
      {"ended", State::Off, now},
  };
  for (const auto& c : cases) {
    Store(c.state, c.time);
    EXPECT_FALSE(session->TryRecover()) << c.name;
    EXPECT_EQ(session->State(), State::Off) << c.name;
    EXPECT_FALSE(TessaryManager::CurrentRock()) << c.name;
  }
}

TEST_F(RecoveryTest, ARecoveryWhoseRockCannotBeSelectedEndsOffAndIsReported) {
  // A current time and the state Paint pass the checks of the test before, so the recovery gets as
  // far as selecting the rock.
  Store(State::Paint, Kelvorin::DateTime::UtcNow());
  // No collection menu lists the record's rock: the selection fails before anything is built.
  EXPECT_FALSE(session->TryRecover());
  EXPECT_EQ(session->State(), State::Off);
  EXPECT_TRUE(Logged("Cant recover Plonket: "));
  EXPECT_EQ(Kelvorin::SDK::KelvorinPrefs::Store().GetString(PlonketData::AutosaveDataKey), "")
      << "the session's end clears the record";
}

}  // namespace
}  // namespace Tessary::Testing
