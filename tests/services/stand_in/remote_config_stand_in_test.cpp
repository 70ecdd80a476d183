/*
 * Tests the remote config service with values from a file and from an HTTP server, along with its
 * delay, its failures and its text conversions. A fetch brings values in and a separate activation
 * makes them the ones that are read; active values outlive a restart. The fixture performs both
 * steps in a row. A failed fetch must leave the active values as they were, even though activation
 * is still called after it.
 */
#include "services/stand_in/remote_config_stand_in.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/failure.h"
#include "services/loopback_server.h"
#include "services/service_test.h"

namespace Services::Testing {
namespace {

using namespace std::chrono_literals;

class RemoteConfigStandInTest : public ServiceTest {
 protected:
  /// Fetches and activates, running frames until both answered; the fetch's result.
  FetchTaskResult FetchAndActivate() {
    std::optional<FetchTaskResult> fetched;
    hub->RemoteConfig().FetchAsync(60s, [&](FetchTaskResult result) { fetched = result; });
    // A fetch over HTTP answers once its worker is done, in real time.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    // Each pass moves the test's own clock by one frame, while the limit and the sleep use real
    // time, because the HTTP worker does not follow the test clock.
    while (!fetched && std::chrono::steady_clock::now() < giveUp) {
      Frame();
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(fetched) << "no answer";
    if (!fetched) return {};
    bool activated = false;
    // Also runs after a failed fetch, which proves that such a fetch leaves nothing behind to
    // activate.
    hub->RemoteConfig().ActivateAsync([&](bool) { activated = true; });
    Frame();
    EXPECT_TRUE(activated);
    return *fetched;
  }
  std::string Value(const std::string& key) { return hub->RemoteConfig().GetValue(key).StringValue(); }
};

TEST_F(RemoteConfigStandInTest, TheOverrideReplacesTheShippedFileWholeAndActivatedValuesPersist) {
  EXPECT_EQ(FetchAndActivate().End, FetchTaskEnd::Completed);
  EXPECT_FALSE(hub->RemoteConfig().Keys().empty()) << "the shipped configuration";
  WriteConfigFile("remote-config.json", R"({"HintsStartingCount": 9, "GDPRAsEU": true, "Ratio": 0.5})");
  EXPECT_EQ(FetchAndActivate().End, FetchTaskEnd::Completed);
  // The keys come back sorted, unlike in the file, and without any further key from the shipped
  // configuration.
  EXPECT_EQ(hub->RemoteConfig().Keys(), (std::vector<std::string>{"GDPRAsEU", "HintsStartingCount", "Ratio"}));
  EXPECT_EQ(Value("GDPRAsEU"), "true");
  EXPECT_EQ(hub->RemoteConfig().Info().Status, LastFetchStatus::Success);

  Restart();
  EXPECT_EQ(Value("HintsStartingCount"), "9") << "active values of the last run, before any fetch";
  EXPECT_EQ(Value("Ratio"), "0.5");
}

TEST_F(RemoteConfigStandInTest, AFailedFetchKeepsTheActiveValues) {
  WriteConfigFile("remote-config.json", R"({"Kept": 1})");
  FetchAndActivate();
  struct Case {
    const char* services;
    const char* file;
    FetchFailureReason reason;
  };
  // The first three fail through the service settings, the others through the file: JSON cut
  // short, an array in place of an object, and a nested value. Where a 2 is offered, reading it
  // later would show that a failed fetch got through.
  const Case cases[] = {
      {R"({"remoteConfig": {"result": "failure"}})", R"({"Kept": 2})", FetchFailureReason::Error},
      {R"({"remoteConfig": {"result": "throttled"}})", R"({"Kept": 2})", FetchFailureReason::Throttled},
      {R"({"online": false})", R"({"Kept": 2})", FetchFailureReason::Error},
      {"{}", R"({"Kept": 2)", FetchFailureReason::Error},
      {"{}", R"(["Kept"])", FetchFailureReason::Error},
      {"{}", R"({"Kept": {"nested": 2}})", FetchFailureReason::Error},
  };
  for (const Case& c : cases) {
    Configure(nlohmann::json::parse(c.services));
    WriteConfigFile("remote-config.json", c.file);
    const FetchTaskResult result = FetchAndActivate();
    EXPECT_EQ(result.End, FetchTaskEnd::Faulted) << c.services << c.file;
    EXPECT_FALSE(result.Message.empty());
    EXPECT_EQ(hub->RemoteConfig().Info().Status, LastFetchStatus::Failure);
    EXPECT_EQ(hub->RemoteConfig().Info().Reason, c.reason) << c.services << c.file;
    EXPECT_EQ(Value("Kept"), "1") << c.services << c.file;
  }
}

TEST_F(RemoteConfigStandInTest, AFetchWaitsItsDelayAndNeverAnswersInTheSameFrame) {
  Configure(R"({"remoteConfig": {"delaySeconds": 0.5}})"_json);
  bool answered = false;
  hub->RemoteConfig().FetchAsync(60s, [&](FetchTaskResult) { answered = true; });
  // Pumps the hub without moving the clock, so this is still the moment of the request.
  hub->Frame();
  EXPECT_FALSE(answered);
  // At 1/60 s a frame, 29 frames make about 0.483 s and 31 about 0.517 s; the second of the last
  // two leaves room for rounding.
  Frames(29);
  EXPECT_FALSE(answered) << "29 frames are under half a second";
  Frames(2);
  EXPECT_TRUE(answered);
}

TEST_F(RemoteConfigStandInTest, AUrlIsFetchedOverHttpAndItsFailuresKeepTheActiveValues) {
  LoopbackServer server;
  server.Answer(200, R"({"TouchForgiveness": 30, "BannerPosition": "top"})");
  Configure({{"remoteConfig", {{"url", server.Url("/config.json")}}}});
  EXPECT_EQ(FetchAndActivate().End, FetchTaskEnd::Completed);
  EXPECT_EQ(Value("TouchForgiveness"), "30");
  EXPECT_EQ(Value("BannerPosition"), "top");
  // One fetch makes one request, with the path taken from the configured address.
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /config.json HTTP/1.1"});

  // The body is valid on purpose: the status alone must make this fetch fail, or the value would
  // turn to 1.
  server.Answer(500, R"({"TouchForgiveness": 1})");
  EXPECT_EQ(FetchAndActivate().End, FetchTaskEnd::Faulted);
  server.Answer(200, "not json");
  EXPECT_EQ(FetchAndActivate().End, FetchTaskEnd::Faulted);
  // Nothing is expected to listen on this port, so the connection itself fails.
  Configure({{"remoteConfig", {{"url", "http://127.0.0.1:1/none"}}}});
  EXPECT_EQ(FetchAndActivate().End, FetchTaskEnd::Faulted);
  // Still the value of the first fetch, after three different failures.
  EXPECT_EQ(Value("TouchForgiveness"), "30");
}

TEST(ConfigValue, ConvertsWholeTextOnlyWithoutLocale) {
  const ConfigValue::Source remote = ConfigValue::Source::Remote;
  EXPECT_EQ(ConfigValue("-42", remote).LongValue(), -42);
  // Too large for 32 bits, so the conversion has to keep the full width.
  EXPECT_EQ(ConfigValue("4294967297", remote).LongValue(), 4294967297);
  EXPECT_EQ(ConfigValue("2.5", remote).DoubleValue(), 2.5);
  EXPECT_TRUE(ConfigValue("TRUE", remote).BooleanValue());
  EXPECT_FALSE(ConfigValue("0", remote).BooleanValue());
  // The second text names the conversion that must throw. A parser that stops at the first bad
  // character would read "3x" as 3, and one that follows the locale might take "1,5" as a number.
  const std::pair<const char*, const char*> refused[] = {{"2.5", "long"},   {" 3", "long"},   {"", "long"},
                                                         {"1,5", "double"}, {"3x", "double"}, {"yes", "bool"},
                                                         {"Day", "bool"}};
  for (auto [text, type] : refused) {
    const ConfigValue value(text, remote);
    // Made a std::string because comparing the bare pointers with == would compare addresses, not
    // text.
    const std::string kind = type;
    if (kind == "long") EXPECT_THROW(value.LongValue(), Engine::FormatError) << text;
    if (kind == "double") EXPECT_THROW(value.DoubleValue(), Engine::FormatError) << text;
    if (kind == "bool") EXPECT_THROW(value.BooleanValue(), Engine::FormatError) << text;
  }
}

}  // namespace
}  // namespace Services::Testing
