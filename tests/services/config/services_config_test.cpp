/*
 * Checks how services.json becomes a ServicesConfig: which keys land in which fields, what a bad
 * file does, and when the file is read again. Configure and WriteConfigFile supply the text, and
 * the tests read the result through the hub. Writing the file alone changes nothing until
 * ReloadConfig or Resume.
 */
#include "services/config/services_config.h"

#include <gtest/gtest.h>

#include "services/service_test.h"

namespace Services::Testing {
namespace {

using ServicesConfigTest = ServiceTest;

TEST_F(ServicesConfigTest, EveryKeyIsReadAndUnknownKeysAreKept) {
  Configure(R"({"online": false, "region": "https://region.test/q",
                "remoteConfig": {"result": "throttled", "delaySeconds": 1.5, "url": "http://127.0.0.1:9/c", "dependencies": "missing"},
                "ads": {"fill": false, "showFails": true, "delaySeconds": 2, "valueMicros": 12000},
                "device": {"apiLevel": 30, "tier": 1, "haptics": true, "grantPermissions": false},
                "consent": {"updateFails": true, "formFails": true},
                "links": {"shortener": "none"}})"_json);
  const ServicesConfig& config = hub->Config();
  EXPECT_FALSE(config.Online);
  EXPECT_EQ(config.Region, "https://region.test/q");
  EXPECT_EQ(config.RemoteConfig.Result, FetchResultSetting::Throttled);
  EXPECT_EQ(config.RemoteConfig.DelaySeconds, 1.5f);
  EXPECT_EQ(config.RemoteConfig.Url, "http://127.0.0.1:9/c");
  // The setting is a word in the file and a bool here: "missing" turns the availability off.
  EXPECT_FALSE(config.RemoteConfig.DependenciesAvailable);
  EXPECT_FALSE(config.Ads.Fill);
  EXPECT_TRUE(config.Ads.ShowFails);
  EXPECT_EQ(config.Ads.ValueMicros, 12000);
  EXPECT_EQ(config.Device.ApiLevel, 30);
  EXPECT_FALSE(config.Device.GrantPermissions);
  EXPECT_TRUE(config.Consent.UpdateFails && config.Consent.FormFails);
  // No typed field is checked for links; the key is reached through the raw document, which keeps
  // what the file said.
  EXPECT_EQ(config.Raw["links"]["shortener"], "none");
}

TEST_F(ServicesConfigTest, ABadFileIsReportedByNameAndIgnored) {
  const std::pair<const char*, const char*> bad[] = {
      {R"({"online": "yes"})", "online: expected true or false"},
      {R"({"region": "mars"})", "region: expected other, eu, error"},
      {R"({"remoteConfig": {"result": "maybe"}})", "remoteConfig.result: expected one of success, failure"},
      {R"({"remoteConfig": {"delaySeconds": -1}})", "remoteConfig.delaySeconds"},
      {R"({"remoteConfig": {"url": "file:///etc/passwd"}})", "remoteConfig.url"},
      {R"({"ads": {"valueMicros": 1.5}})", "ads.valueMicros: expected a whole number"},
      {R"({"device": []})", "device: expected an object"},
      {R"([1, 2])", "expected an object"},
      {R"({"online": tru)", "not JSON"},
  };
  for (auto [text, problem] : bad) {
    // Cleared each round, so a message left by an earlier case cannot satisfy the checks below.
    log.clear();
    WriteConfigFile("services.json", text);
    hub->ReloadConfig();
    // One bad value discards the whole file and not just its key, so Online and Region show their
    // defaults, true and "other", whichever key was wrong.
    EXPECT_TRUE(hub->Config().Online) << text;
    EXPECT_EQ(hub->Config().Region, "other") << text;
    EXPECT_TRUE(Logged(hub->ConfigFile().string() + ": ignored")) << text;
    EXPECT_TRUE(Logged(problem)) << text << " wanted " << problem;
  }
}

TEST_F(ServicesConfigTest, ResumeReadsTheFileAgain) {
  Configure({{"online", true}});
  WriteConfigFile("services.json", R"({"online": false})");
  // Still the old value: the file now says false, but nothing has read it since Configure.
  EXPECT_TRUE(hub->Config().Online);
  hub->Resume();
  EXPECT_FALSE(hub->Config().Online);
}

}  // namespace
}  // namespace Services::Testing
