// Reminder notifications as a player meets them: scheduled when the game goes to the background, cancelled when it
// comes back, a click on one reported, their texts about the collection in progress, and the permission they need.
#include <string>
#include <vector>

#include "flows/flow_fixture.h"
#include "platform/scoped_variable.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

/// The reminders scheduled since the last cancel, as the journal has them.
std::vector<Json> Series(const std::vector<Json>& lines) {
  std::vector<Json> series;
  for (const Json& line : lines) {
    if (line["call"] == "cancelAll") series.clear();
    if (line["call"] == "schedule") series.push_back(line["params"]);
  }
  return series;
}

/// The local day of 2024-03 or 2024-04 given as a day of March (32 is April 1st), as "yyyy-MM-dd".
std::string MarchDay(int day) {
  char text[16];
  if (day <= 31)
    std::snprintf(text, sizeof text, "2024-03-%02d", day);
  else if (day <= 61)
    std::snprintf(text, sizeof text, "2024-04-%02d", day - 31);
  else
    std::snprintf(text, sizeof text, "2024-05-%02d", day - 61);
  return text;
}

TEST_F(FlowTest, RemindersKeepTheirLocalHourAcrossTheClockChangeAndAClickOnOneIsReported) {
  // Friday 22:00 in Los Angeles, already Saturday in UTC; the clocks go forward in the night to Sunday.
  Platform::Testing::ScopedVariable zone("TZ", "America/Los_Angeles");
  SetRemoteConfig({{"GachaNotificationsDays", "0,1,2,3,10,40"}});
  Launch(true, {"--clock", "2024-03-09T06:00:00Z"});

  Do("pause");
  Do("frames 1");  // the journal reaches its file at the end of a frame
  const std::vector<Json> series = Series(Journal("notifications"));
  ASSERT_EQ(series.size(), 6u);
  // From tomorrow by the local calendar: Saturday the 9th.
  const int days[] = {0, 1, 2, 3, 10, 40};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const std::string at = series[i]["at"];
    EXPECT_EQ(series[i]["id"], 600100 + i);
    EXPECT_EQ(series[i]["channel"], "VDRC");
    EXPECT_EQ(at.substr(0, 10), MarchDay(9 + days[i]));
    const std::string time = at.substr(11, 5);
    if (i < 2)
      EXPECT_EQ(time, "19:06") << "the first two always at the usual hour";
    else
      EXPECT_TRUE(time == "19:06" || (time >= "07:30" && time < "23:30")) << at;
  }
  const std::vector<Json> pauses = Events("Pause");
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(pauses.back()["NotificationCount"], 6);
  EXPECT_EQ(pauses.back()["NotificationsEnabled"], 1) << "the service takes a bool as a number";

  // The player comes back through the fourth reminder.
  Do("open-notification 3");
  Do("frames 5");
  EXPECT_TRUE(Series(Journal("notifications")).empty()) << "coming back cancels them all";
  const std::vector<Json> clicks = Events("LocalNotifClick");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["id"], "600103");
  EXPECT_EQ(clicks[0]["type"], "postgacha");
  EXPECT_EQ(clicks[0]["param"], "");
  // A little after 22:00 on Friday: the hour the player comes back at.
  EXPECT_GE(clicks[0]["hour"].get<double>(), 22.0);
  EXPECT_LT(clicks[0]["hour"].get<double>(), 22.5);

  // A pause and then the quit leave one series behind, now at the learnt hour.
  Do("pause");
  Quit();
  const std::vector<Json> last = Series(Journal("notifications"));
  ASSERT_EQ(last.size(), 6u);
  EXPECT_EQ(last[0]["at"].get<std::string>().substr(0, 13), "2024-03-09T22");
  EXPECT_EQ(last[1]["at"].get<std::string>().substr(0, 13), "2024-03-10T22");
}

TEST_F(FlowTest, TheFirstReminderSpeaksOfTheCollectionOfTheRockInProgress) {
  SetRemoteConfig({{"GameMode", 0}, {"NotificationMode", 1}, {"GachaNotificationsDays", "0,1"}});
  Launch();
  const std::string rock = FreshRock();
  // The shipped collections show their key as their name.
  const std::string collection = Rock(rock)["collection"];
  OpenRock(rock);
  TapArea(Areas()[0]);
  // The painting is saved on the pause before the reminders count what is left of its collection.
  Do("pause");
  Do("frames 1");
  const std::vector<Json> series = Series(Journal("notifications"));
  ASSERT_EQ(series.size(), 2u);
  const std::string text = series[0]["text"];
  EXPECT_EQ(text.rfind("Paint ", 0), 0u) << text;
  EXPECT_NE(text.find("to unlock the secret " + collection + " rock"), std::string::npos) << rock << ": " << text;
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FlowTest, TheNotificationPermissionIsAskedOnceTheFirstPaintingIsFinished) {
  Launch();
  EXPECT_TRUE(Journal("notifications", "permission").empty()) << "not at the privacy gate";
  OpenRock(FreshRock());
  PaintByNumbersToTheEnd();
  FinishAndReturnToMenu();
  EXPECT_EQ(Journal("notifications", "permission").size(), 1u);
  OpenRock(FreshRock());
  PaintByNumbersToTheEnd();
  FinishAndReturnToMenu();
  Restart();
  EXPECT_EQ(Journal("notifications", "permission").size(), 1u) << "asked once for good";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
