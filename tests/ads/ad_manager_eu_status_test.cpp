/*
 * Runs the manager's region lookup against a scripted region, a loopback HTTP server and a silent
 * socket. A test sets the region with Configure first and then calls Start(true, true), because
 * the lookup begins as the manager is created. FramesUntilAnswer pumps frames until the "AdGDPR"
 * event arrives, and the checks then compare that event with the stored preference and with
 * GetUserEUStatus. A failed lookup still sends the event but stores nothing, so the status stays
 * Waiting.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ads/ad_manager_services_link.h"
#include "ads/ads_fixture.h"
#include "ads/gdpr_validation.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/links/ad_manager_link.h"
#include "services/loopback_server.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using EUStat = AdManager::EUStat;

/// The region answer of a first start: no "AdIsEU" stored, the lookup running from the manager's creation.
class EuStatusTest : public AdsTest {
 protected:
  // The timeout is static and outlives the test. Without this reset, the 0.3 seconds set by the
  // timeout test would carry over to later tests in the same process.
  void TearDown() override { GDPRValidation::timeoutSeconds = 30; }

  /// Frames, with real pauses for answers from other threads, until an "AdGDPR" event or `seconds` of real time.
  bool FramesUntilAnswer(double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Returns at once if the current policy already holds an "AdGDPR" event, so it can wait only
    // for the first answer after a Start.
    while (CountOf("AdGDPR") == 0 && std::chrono::steady_clock::now() < end) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return CountOf("AdGDPR") > 0;
  }
  // No value means the key is absent, which is different from 0, a real answer of "not in the EU".
  std::optional<int> Stored() const {
    if (!KelvorinPrefs::Contains(Services::AdManagerLink::AdIsEuKey)) return std::nullopt;
    return KelvorinPrefs::Get<int>(Services::AdManagerLink::AdIsEuKey);
  }
};

TEST_F(EuStatusTest, TheStatusReadsTheStoredAnswerAndTheRemoteSwitch) {
  struct Case {
    std::optional<int> stored;
    const char* asEu;
    EUStat status;
  };
  // The remote switch turns a stored 0 into Yes but does not stand in for a missing answer: with
  // nothing stored, "true" still gives Waiting.
  const Case cases[] = {{std::nullopt, "true", EUStat::Waiting},
                        {0, "false", EUStat::No},
                        {1, "false", EUStat::Yes},
                        {0, "true", EUStat::Yes}};
  // A region of "error" stores nothing, so the lookup started below cannot overwrite the values
  // that the cases write themselves.
  Configure({{"region", "error"}});
  Start(true, true);
  InstallAdManagerLink::Perform();
  for (const Case& c : cases) {
    if (c.stored)
      KelvorinPrefs::Set(Services::AdManagerLink::AdIsEuKey, *c.stored);
    else
      KelvorinPrefs::DeleteValue(Services::AdManagerLink::AdIsEuKey);
    ads->Remote("GDPRAsEU", c.asEu);
    EXPECT_EQ(Manager().GetUserEUStatus(), c.status) << (c.stored ? *c.stored : -1) << " " << c.asEu;
    EXPECT_EQ(Services::AdManagerLink::Current().GetUserEUStatus(), c.status) << "the privacy gate reads the same";
  }
  // Takes the link out again so that it does not outlast this test's manager.
  Services::AdManagerLink::Install(nullptr);
}

TEST_F(EuStatusTest, TheMachinesRegionIsAnsweredOnALaterFrameAndStoredForGood) {
  struct Case {
    const char* region;
    bool online;
    std::optional<int> stored;
  };
  // Being offline outweighs the region: "eu" without a connection stores nothing. "error" comes
  // right after "eu" and expects no value, so the 1 stored by the earlier case must not carry
  // over.
  const Case cases[] = {
      {"other", true, 0}, {"eu", true, 1}, {"error", true, std::nullopt}, {"eu", false, std::nullopt}};
  for (const Case& c : cases) {
    Configure({{"region", c.region}, {"online", c.online}});
    Start(true, true);
    EXPECT_EQ(CountOf("AdGDPR"), 0) << c.region << ": not inside the creation";
    ASSERT_TRUE(FramesUntilAnswer()) << c.region;
    EXPECT_EQ(Stored(), c.stored) << c.region << (c.online ? "" : ", offline");
    // The && binds before the ?:, so "True" needs both the eu region and a connection. A failed
    // lookup reports "False" here and is told apart only by its error text.
    EXPECT_EQ(Policy().Param("AdGDPR", "isEU"), c.region == std::string("eu") && c.online ? "True" : "False");
    EXPECT_EQ(Policy().Param("AdGDPR", "error").empty(), c.stored.has_value()) << c.region;
    int lookups = 0;
    for (const auto& line : Journal("ads")) lookups += line["call"] == "region" && line["name"] == c.region ? 1 : 0;
    EXPECT_GE(lookups, 1) << c.region << ": one journal line per lookup";
  }
}

TEST_F(EuStatusTest, AFailedLookupIsAskedAgainEveryMinuteUntilItAnswers) {
  Configure({{"online", false}});
  Start(true, true);
  ASSERT_TRUE(FramesUntilAnswer());
  // The two steps stop half a second on either side of the minute: 59.5 s brings no second event,
  // 60.5 s does.
  Play(59.5);
  EXPECT_EQ(CountOf("AdGDPR"), 1);
  Play(1);
  EXPECT_EQ(CountOf("AdGDPR"), 2);
  EXPECT_EQ(Manager().GetUserEUStatus(), EUStat::Waiting);
  // Changed while the manager runs, so the next retry picks it up without a new Start.
  Configure({{"online", true}, {"region", "other"}});
  Play(61);
  EXPECT_EQ(CountOf("AdGDPR"), 3);
  EXPECT_EQ(Manager().GetUserEUStatus(), EUStat::No);
  Play(61);
  EXPECT_EQ(CountOf("AdGDPR"), 3) << "an answer ends the asking";
}

TEST_F(EuStatusTest, AUrlRegionIsAskedOverHttp) {
  Services::Testing::LoopbackServer server;
  struct Case {
    int status;
    const char* body;
    std::optional<int> stored;
  };
  // Only a 200 whose field is a JSON boolean counts as an answer. The string "no", a missing
  // field, a body that does not parse and a 500 all leave the key unset.
  const Case cases[] = {{200, R"({"is_request_in_eea_or_unknown": true})", 1},
                        {200, R"({"is_request_in_eea_or_unknown": false})", 0},
                        {500, "{}", std::nullopt},
                        {200, "not json", std::nullopt},
                        {200, R"({"is_request_in_eea_or_unknown": "no"})", std::nullopt},
                        {200, R"({})", std::nullopt}};
  for (const Case& c : cases) {
    // The answer has to be in place before Start, which sends the request.
    server.Answer(c.status, c.body);
    Configure({{"region", server.Url("/gdpr")}});
    Start(true, true);
    ASSERT_TRUE(FramesUntilAnswer()) << c.body;
    EXPECT_EQ(Stored(), c.stored) << c.status << " " << c.body;
    EXPECT_EQ(Policy().Param("AdGDPR", "error").empty(), c.stored.has_value()) << c.body;
  }
  ASSERT_FALSE(server.Requests().empty());
  // The server outlives the loop, so entry 0 is the first case's request, with the query added to
  // the configured path.
  EXPECT_EQ(server.Requests()[0], "GET /gdpr?es=2&plat=android&v=1.0.5&pubs=pub-test HTTP/1.1");
  EXPECT_TRUE(Logged("GDPR Received: {\"is_request_in_eea_or_unknown\": true}"));
  EXPECT_TRUE(Logged("GDPR Error While Sending: "));
}

TEST_F(EuStatusTest, AnEndpointThatNeverAnswersTimesOut) {
  // A listening socket that is never read: the connection is made and nothing comes back.
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port lets the system pick a free one, which getsockname reads back below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The backlog lets the system complete a connection although accept is never called.
  ASSERT_EQ(::listen(silent, 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

  // Set before Start, and well under the 5 seconds FramesUntilAnswer waits. With 30 seconds the
  // wait would give up first.
  GDPRValidation::timeoutSeconds = 0.3;
  Configure({{"region", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/gdpr"}});
  Start(true, true);
  ASSERT_TRUE(FramesUntilAnswer());
  EXPECT_EQ(Stored(), std::nullopt);
  EXPECT_FALSE(Policy().Param("AdGDPR", "error").empty());
  ::close(silent);
}

}  // namespace
}  // namespace Tessary::Testing
