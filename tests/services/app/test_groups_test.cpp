/*
 * Checks how remote configuration turns into stored test groups. Group names are first brought to
 * a short form; the first configuration of an installation then stores them, and later ones can
 * only stop a group, not replace it. A configuration that arrives once the manager is ready is
 * reported but assigns nothing. Remote values therefore have to be set before `StartServices`,
 * which fetches and applies them.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/app_services_test.h"
#include "services/remote_config/remote_config_helper.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Tessary::Components::Managers::AppManagerAnalytics;

TEST(TestGroupName, NormalisesToShortWordCharacters) {
  // Characters other than letters, digits and underscores go, and only the first underscore stays,
  // with at most 8 characters after it: x_a_b_c_d_e_f_g_h_i becomes x_ plus abcdefgh, losing the
  // i. A part of 16 characters before it is kept whole.
  const std::pair<const char*, const char*> cases[] = {
      {"Onboarding-A_variant_long", "OnboardingA_variantl"},
      {"ab test", "abtest"},
      {"x_a_b_c_d_e_f_g_h_i", "x_abcdefgh"},
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"", ""},
  };
  for (auto [group, normalized] : cases) {
    EXPECT_EQ(AppManagerAnalytics::NormalizeTestGroupName(group), normalized) << group;
    // Normalising twice must change nothing, since stored names are already in the short form.
    EXPECT_EQ(AppManagerAnalytics::NormalizeTestGroupName(normalized), normalized) << "again: " << group;
  }
  // With 17 characters before the underscore, 14 are kept and two digits follow, then "_x": 14 + 2
  // + 2 = 18.
  const std::string seventeen = AppManagerAnalytics::NormalizeTestGroupName("abcdefghijklmnopq_x");
  EXPECT_EQ(seventeen.substr(0, 14), "abcdefghijklmn");
  EXPECT_EQ(seventeen.size(), 18u) << seventeen;
  EXPECT_TRUE(std::isdigit(seventeen[14]) && std::isdigit(seventeen[15]));
  // These differ only in the last letter, which a plain cut would lose; the digits keep them
  // apart.
  EXPECT_NE(AppManagerAnalytics::NormalizeTestGroupName("abcdefghijklmnopq"),
            AppManagerAnalytics::NormalizeTestGroupName("abcdefghijklmnopr"));
}

class TestGroupsTest : public AppServicesTest {
 protected:
  // Gives the parameters of the latest such event. At least one must have been sent, as `back()`
  // on an empty list is undefined.
  nlohmann::ordered_json Params(const std::string& event) { return Events(event).back()["params"]; }
};

TEST_F(TestGroupsTest, TheFirstConfigurationOfAFirstRunFixesTheGroups) {
  // Both spellings of a group's key are read: for test 1 "nothing" under one gives way to B under
  // the other. "NOTHING" for test 2 counts as no group, whatever its case.
  RemoteConfig({{"TestGroup1", "nothing"},
                {"TEST_1_GROUP", "B"},
                {"TestGroup2", "NOTHING"},
                {"TestGroup3", "Onboarding-A_variant_long"},
                {"TEST_3_CUSTOM_1", "HintUsed"}});
  StartServices();
  EXPECT_EQ(Params("CloudTestGroups")["TEST_2_GROUP"], "NOTHING") << "reported raw";
  EXPECT_EQ(Params("CloudFirstConfig")["IsFirstRun"], 1);
  EXPECT_EQ(Params("CloudFirstConfig")["IsLate"], 0);
  EXPECT_EQ(Settings().GetString("TEST_1_GROUP"), "B");
  EXPECT_FALSE(Settings().HasKey("TEST_2_GROUP"));
  EXPECT_EQ(Settings().GetString("TEST_3_GROUP"), "OnboardingA_variantl");
  EXPECT_EQ(Settings().GetString("TEST_3_CUSTOM_1"), "HintUsed");
  EXPECT_EQ(Params("ABTestStart")["TEST_GROUP_1"], "B");
  EXPECT_EQ(Params("ABTestStart")["TEST_GROUP_3"], "OnboardingA_variantl");

  NextRun();
  // Test 1 now names C, so the stored B is removed and C is not taken up in its place. Test 3
  // sends the same long name, which matches only after normalising.
  RemoteConfig({{"TestGroup1", "C"}, {"TestGroup3", "Onboarding-A_variant_long"}});
  StartServices();
  EXPECT_EQ(Events("CloudTestGroups").size(), 1u);
  EXPECT_TRUE(Events("CloudFirstConfig").empty()) << "once per installation";
  EXPECT_FALSE(Settings().HasKey("TEST_1_GROUP")) << "changed remotely: stopped";
  EXPECT_TRUE(Logged("Test group changed. Stopping it: B"));
  EXPECT_EQ(Settings().GetString("TEST_3_GROUP"), "OnboardingA_variantl") << "the same group once normalised";
}

TEST_F(TestGroupsTest, OnlyANamedDifferentGroupStopsAStoredOne) {
  // A missing key or "nothing" in either case leaves B alone, and "B!" normalises to B. C and B_x
  // are real other groups, so they stop it.
  const std::pair<nlohmann::json, bool> remotes[] = {
      {nlohmann::json::object(), false}, {{{"TestGroup1", "nothing"}}, false}, {{{"TestGroup1", "Nothing"}}, false},
      {{{"TEST_1_GROUP", "B!"}}, false}, {{{"TEST_1_GROUP", "C"}}, true},      {{{"TestGroup1", "B_x"}}, true}};
  for (const auto& [remote, stops] : remotes) {
    // Marks the first configuration as done, so the start compares with the stored group instead
    // of assigning one.
    KelvorinPrefs::Set<int>("CloudFirstConfig", 1);
    KelvorinPrefs::Set<std::string>("TEST_1_GROUP", "B");
    RemoteConfig(remote);
    // The services keep state between starts; without these resets a later case would run on what
    // the one before it left.
    Kelvorin::SDK::RemoteConfigHelper::Reset();
    AppManagerAnalytics::Reset();
    StartServices();
    EXPECT_EQ(!Settings().HasKey("TEST_1_GROUP"), stops) << remote.dump();
    Engine::SceneManager::Reset();
    Engine::SceneManager::CreateScene("Test");
  }
}

TEST_F(TestGroupsTest, AConfigurationAfterTheStartUpWaitAssignsNothing) {
  RemoteConfig({{"TestGroup1", "A"}});
  // Being ready before the configuration comes is what makes it late.
  AppManagerAnalytics::SetIsReady(true);
  StartServices();
  EXPECT_EQ(Params("CloudFirstConfig")["IsLate"], 1);
  EXPECT_TRUE(Events("ABTestStart").empty());
  EXPECT_FALSE(Settings().HasKey("TEST_1_GROUP"));
}

}  // namespace
}  // namespace Services::Testing
