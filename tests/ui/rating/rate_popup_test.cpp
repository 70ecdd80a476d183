// The rating prompt's schedule on a set clock, its buttons, and the ways it stays away.
#include "ui/rating/rate_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_reader.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "foundation/app/app_run.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "support/fake_remote_config.h"
#include "support/scratch_folder.h"
#include "ui/notifications/store_page.h"
#include "ui/rating/rating_helper.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;
using Kelvorin::SDK::KelvorinPrefs;

// Both constants are in seconds, the unit that ReturnAfter and the clock are given.
constexpr double kMinute = 60;
constexpr double kDay = 24 * 3600;

/// The shipped prompt over stored settings of its own, a clock the test moves, remote values it sets, a first run
/// that began when the test did, and the store pages it opens.
class RatePopupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    // The clock is installed before the first-run time is taken, so that time and the prompt's
    // schedule are measured on the same clock.
    Engine::Time::SetClock(&clock);
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    KelvorinPrefs::UseStore(store.get());
    hub = &Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()));
    // The tests write the configuration file themselves later, so its folder has to exist.
    files.CreateFolders(hub->ConfigFile().parent_path());
    remote = &FakeRemoteConfig::InstallIn(*hub);
    // Analytics events are observed through the log: the lines are kept for SentCount to search.
    Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
    Kelvorin::SDK::AppRun::ForceFirstRunTime(Kelvorin::DateTime::UtcNow());
    // Records the address in place of opening a page, and reports success to the caller.
    StorePage::Opener = [this](std::string_view address) {
      opened.emplace_back(address);
      return true;
    };
    app = &Object::Create("App").AddComponent<AppManager>();
    Object::Create("Rating").AddComponent<RatingHelper>();
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    popup = Engine::SceneReader::ReadTemplate("templates/ui/rate_popup", &canvas).GetComponent<RatePopup>();
    // Starts hidden, so that a prompt seen active was shown by the call under test.
    popup->GetObject().SetActive(false);
  }
  // The base teardown runs while the services, the store and the clock are still installed.
  // Afterwards the statics let go of the store and the clock, which are members and are destroyed
  // next.
  void TearDown() override {
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.clear();
    ScreenTest::TearDown();
    Services::ServiceHub::Reset();
    KelvorinPrefs::UseStore(nullptr);
    Kelvorin::SDK::AppRun::Reset();
    Engine::Time::SetClock(nullptr);
  }

  /// Moves the clock on and answers whether a return to the menu would show the prompt; a shown prompt is dismissed.
  bool ReturnAfter(double seconds) {
    clock.Advance(seconds);
    const bool shown = popup->ShowIfNeeded();
    EXPECT_EQ(shown, popup->IsActive());
    if (shown) {
      Frame();
      popup->ButtonNo->Press();
      EXPECT_FALSE(popup->IsActive());
    }
    return shown;
  }
  void Remote(const std::string& key, const std::string& value) { remote->Set(key, value); }
  // Counts over all lines since SetUp. The space after the name keeps a longer event name with the
  // same beginning from matching: "RatingTap" does not count "RatingTapped".
  int SentCount(std::string_view event) const {
    int count = 0;
    for (const std::string& line : lines)
      count += line.starts_with("Sent an Analytics Event: " + std::string(event) + " ");
    return count;
  }
  // Replaces the whole configuration file; the services notice only after the reload.
  void Offline() {
    files.WriteFileDurably(hub->ConfigFile(), R"({"online": false})");
    hub->ReloadConfig();
  }

  Platform::ManualClock clock{Platform::WallTime{638'396'640'000'000'000}};
  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  Services::ServiceHub* hub = nullptr;
  FakeRemoteConfig* remote = nullptr;
  AppManager* app = nullptr;
  RatePopup* popup = nullptr;
  std::vector<std::string> lines;
  std::vector<std::string> opened;
};

TEST_F(RatePopupTest, FirstAfterTheMinutesSinceTheFirstRunThenAfterTheDaysSinceTheLastShowing) {
  struct Return {
    double after;  // seconds since the previous return
    bool shown;
  };
  struct Schedule {
    const char* minutesToFirst;  // null: the default
    const char* daysBetween;
    std::vector<Return> returns;
  };
  // The defaults come out as 30 minutes and 3 days, and both limits must be exceeded: a return at
  // exactly 30 minutes shows nothing, one second later it does. Then 3 days less a second is too
  // early and two seconds more is enough. A negative value switches off its part of the schedule:
  // "-1" minutes prevents the first showing, "-1" days any later one.
  const Schedule schedules[] = {
      {nullptr,
       nullptr,
       {{29 * kMinute, false}, {kMinute, false}, {1, true}, {3 * kDay - 1, false}, {2, true}, {kDay, false}}},
      {"5", "1", {{4 * kMinute, false}, {kMinute + 1, true}, {kDay - 60, false}, {61, true}}},
      {"-1", "1", {{kDay, false}, {30 * kDay, false}}},
      {"0", "-1", {{1, true}, {kDay, false}, {100 * kDay, false}}},
  };
  for (const Schedule& schedule : schedules) {
    SCOPED_TRACE(schedule.minutesToFirst ? schedule.minutesToFirst : "defaults");
    // The clock is never set back, so each schedule forgets the last showing and moves the first
    // run to the present moment.
    store->DeleteKey(RatePopup::RATING_LAST_KEY);
    Kelvorin::SDK::AppRun::ForceFirstRunTime(Kelvorin::DateTime::UtcNow());
    remote->values.clear();
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.clear();
    if (schedule.minutesToFirst) Remote("RatePopupMinutesToFirst", schedule.minutesToFirst);
    if (schedule.daysBetween) Remote("RatePopupDaysBetween", schedule.daysBetween);
    for (size_t step = 0; step < schedule.returns.size(); ++step)
      EXPECT_EQ(ReturnAfter(schedule.returns[step].after), schedule.returns[step].shown) << "return " << step;
  }
}

TEST_F(RatePopupTest, OfflineOrWithAnUnreadableDateNothingShowsAndNothingIsStored) {
  ASSERT_TRUE(ReturnAfter(31 * kMinute));
  const std::string last = store->GetString(RatePopup::RATING_LAST_KEY);
  Offline();
  // Four days exceed the default of three, so only being offline keeps the prompt away.
  EXPECT_FALSE(ReturnAfter(4 * kDay));
  EXPECT_EQ(store->GetString(RatePopup::RATING_LAST_KEY), last);

  // Removing the file undoes the offline setting. The refusal that follows then comes from the
  // unreadable date alone.
  files.Remove(hub->ConfigFile());
  hub->ReloadConfig();
  store->SetString(RatePopup::RATING_LAST_KEY, "not a date");
  EXPECT_FALSE(popup->ShowIfNeeded());
  EXPECT_EQ(SentCount("Error"), 1) << "reported as RatingDateParse";
}

TEST_F(RatePopupTest, RatingOnceAsksTheStoreClosesThePromptAndEndsTheSchedule) {
  // Turns off the in-app review, so that the press opens the store's page, which the test can
  // record.
  Remote("AndroidInAppRating", "false");
  clock.Advance(31 * kMinute);
  ASSERT_TRUE(popup->ShowIfNeeded());
  EXPECT_EQ(SentCount("RatingInit"), 1);
  Frame();
  popup->ButtonYes->Press();
  // The prompt stays open for two seconds after rating, so a second press is possible. It must
  // neither send the event nor open the page again.
  popup->ButtonYes->Press();
  EXPECT_EQ(SentCount("RatingTap"), 1);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_NE(opened[0].find("showAllReviews"), std::string::npos) << "the rating page";
  EXPECT_TRUE(RatePopup::RatingDone());
  Advance(1.9);
  EXPECT_TRUE(popup->IsActive());
  Advance(0.2);
  EXPECT_FALSE(popup->IsActive()) << "closed two seconds later";
  // The days add up to 4 and then 44 since the showing, both past the default interval, so the
  // finished rating is what keeps the prompt away.
  for (double days : {4, 40}) {
    clock.Advance(days * kDay);
    EXPECT_FALSE(popup->ShowIfNeeded()) << days;
  }
}

TEST_F(RatePopupTest, TheInAppReviewFallsBackToTheRatingPageWhenTheStoreFails) {
  struct Case {
    const char* services;
    size_t pagesOpened;
  };
  // A review that launches opens no page. A service without a review entry, or one whose launch
  // fails, falls back to one page.
  for (const Case c : {Case{R"({"review": {"available": true}})", 0}, Case{R"({})", 1},
                       Case{R"({"review": {"available": true, "launchFails": true}})", 1}}) {
    SCOPED_TRACE(c.services);
    opened.clear();
    files.WriteFileDurably(hub->ConfigFile(), c.services);
    hub->ReloadConfig();
    RatingHelper::AskForRating(true);
    // The review's outcome arrives with later frames, so time has to pass before the pages are
    // counted.
    Advance(0.2);
    EXPECT_EQ(opened.size(), c.pagesOpened);
  }
  RatingHelper::AskForRating(false);
  // One page is left over from the last case, as the list was not cleared since. The second is
  // opened at once, with no frame run.
  EXPECT_EQ(opened.size(), 2U) << "the settings' rate button always opens the page";
}

TEST_F(RatePopupTest, AResumeAfterRatingFindsThePromptClosed) {
  clock.Advance(31 * kMinute);
  ASSERT_TRUE(popup->ShowIfNeeded());
  Frame();
  app->OnResume.Invoke();
  EXPECT_TRUE(popup->IsActive()) << "not rated yet";
  popup->ButtonYes->Press();
  // No time passes after the press, so it is the resume that closes the prompt, ahead of the
  // two-second delay.
  app->OnResume.Invoke();
  EXPECT_FALSE(popup->IsActive());
}

}  // namespace
}  // namespace Tessary::Testing
