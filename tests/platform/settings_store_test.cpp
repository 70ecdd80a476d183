/*
 * Drives the settings store against real files in a temporary folder: values go in through one
 * store and are read back from the JSON or through a second store on the same folder. Changes
 * reach the disk by an explicit `Flush`, by a delayed write, at destruction, or at once for shared
 * preferences. The fixture collects log warnings, so a test can also require that exactly one, or
 * none, was raised.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/temporary_folder.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

class SettingsStoreTest : public testing::Test {
 protected:
  SettingsStoreTest() {
    Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
  }
  // The sink holds `this`, so it has to go before the members do; a line logged later would
  // otherwise be added to a destroyed `warnings`.
  ~SettingsStoreTest() override { Log::SetSink({}); }

  std::string Read(const std::string& name) { return files.ReadFile(folder / name).Value; }
  nlohmann::json Saved() { return nlohmann::json::parse(Read("settings.json")); }

  Testing::TemporaryFolder folder;
  FileSystem files;
  std::vector<std::string> warnings;
};

TEST_F(SettingsStoreTest, AllSlotsSurviveReopening) {
  // Edge cases for a decimal round trip: 0.1 has no exact binary form, the third is the lowest
  // float, 1e-45 the smallest subnormal, and 16777217 is already rounded to 16777216 as a float
  // literal.
  const float floats[] = {0.1f, 1.0f, -3.4028235e38f, 1e-45f, 16777217.0f};
  const std::string text = "quote \" slash \\ line\n tab\t \xc3\xa9 \xf0\x9f\x8e\xa8";
  {
    auto store = OpenSettings(files, folder.Path());
    store->SetInt("min", INT32_MIN);
    store->SetInt("max", INT32_MAX);
    for (int i = 0; i < 5; ++i) store->SetFloat(fmt::format("f{}", i), floats[i]);
    store->SetString("text", text);
    store->SetString("empty", "");
  }  // saved on destruction, without Flush
  auto store = OpenSettings(files, folder.Path());
  EXPECT_EQ(store->GetInt("min"), INT32_MIN);
  EXPECT_EQ(store->GetInt("max"), INT32_MAX);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(store->GetFloat(fmt::format("f{}", i)), floats[i]) << floats[i];
  EXPECT_EQ(store->GetString("text"), text);
  // The kind is asked for because `GetString` alone might not tell a stored empty text from an
  // absent key.
  EXPECT_EQ(store->KindOf("empty"), SettingKind::String);
  EXPECT_EQ(store->GetInt("absent", 7), 7);

  const nlohmann::json saved = Saved();
  EXPECT_EQ(saved["int"].size(), 2u);
  EXPECT_EQ(saved["float"].size(), 5u);
  EXPECT_EQ(saved["string"].size(), 2u);
  EXPECT_NE(Read("settings.json").find("\"f0\": 0.1,"), std::string::npos) << "floats in shortest form";
  EXPECT_TRUE(warnings.empty());
}

// A key lives under one type at a time: each setter takes it out of the other groups, so a getter
// of the old type falls back to its default.
TEST_F(SettingsStoreTest, SettingAKeyInAnotherTypeMovesIt) {
  auto store = OpenSettings(files, folder.Path());
  store->SetInt("k", 3);
  store->SetFloat("k", 2.5f);
  EXPECT_EQ(store->GetInt("k", -1), -1);
  store->SetString("k", "s");
  EXPECT_EQ(store->GetFloat("k", -1.0f), -1.0f);
  store->SetInt("k", 4);
  ASSERT_TRUE(store->Flush());
  // Groups left without keys are still written, as empty objects.
  EXPECT_EQ(Saved(), nlohmann::json::parse(R"({"int": {"k": 4}, "float": {}, "string": {}})"));
  store->DeleteKey("k");
  EXPECT_FALSE(store->HasKey("k"));
}

TEST_F(SettingsStoreTest, DamagedFileIsSetAsideWithOneWarning) {
  // From the outside in: cut-off JSON, a root and then a group that is not an object, then values
  // of the wrong type or range. 2147483648 is one above INT32_MAX, and 1e39 is beyond the largest
  // float, about 3.4e38. One bad value condemns the whole file.
  const char* damaged[] = {"{\"int\": {",
                           "[1, 2]",
                           R"({"int": []})",
                           R"({"int": {"a": "1"}})",
                           R"({"int": {"a": 1.5}})",
                           R"({"int": {"a": 2147483648}})",
                           R"({"float": {"a": "x"}})",
                           R"({"float": {"a": 1e39}})",
                           R"({"string": {"a": 1}})"};
  int n = 0;
  for (const char* text : damaged) {
    ++n;
    warnings.clear();
    // All cases share one folder, so the copies pile up and the n-th damaged file must get the
    // number n instead of replacing an earlier copy.
    ASSERT_TRUE(files.WriteFileDurably(folder / "settings.json", text));
    auto store = OpenSettings(files, folder.Path());
    EXPECT_FALSE(store->HasKey("a")) << text;
    EXPECT_FALSE(files.Exists(folder / "settings.json")) << text;
    EXPECT_EQ(Read(fmt::format("settings.json.damaged-{}", n)), text);
    ASSERT_EQ(warnings.size(), 1u) << text;
    EXPECT_NE(warnings[0].find((folder / "settings.json").string()), std::string::npos) << warnings[0];
  }
}

TEST_F(SettingsStoreTest, ChangeIsWrittenWithinASecondWithoutFlush) {
  auto store = OpenSettings(files, folder.Path());
  const auto changed = std::chrono::steady_clock::now();
  store->SetInt("level", 12);
  // Polling goes on past the one second allowed, so a late write fails the check below, and a
  // write that never comes cannot hang the test.
  while (!files.Exists(folder / "settings.json") && std::chrono::steady_clock::now() - changed < 2s)
    std::this_thread::sleep_for(10ms);
  EXPECT_LT(std::chrono::steady_clock::now() - changed, 1s);
  EXPECT_EQ(Saved()["int"]["level"], 12);
}

TEST_F(SettingsStoreTest, SharedPreferencesAreWrittenAtEveryChange) {
  auto store = OpenSharedPreferences(files, folder.Path());
  for (int value : {1, 2}) {
    store->SetInt("seen", value);
    EXPECT_EQ(nlohmann::json::parse(Read("shared-preferences.json"))["int"]["seen"], value);
  }
}

TEST_F(SettingsStoreTest, FailedWriteIsRetriedAndNotLost) {
  // The long delay keeps the background write out of the way, so the injected fault is met by
  // `Flush`.
  auto store = std::make_unique<SettingsStore>(files, folder / "settings.json", SettingsStoreOptions{.Delay = 10s});
  files.InjectFault({.Operation = FileOperation::Rename});
  store->SetString("name", "kept");
  EXPECT_FALSE(store->Flush());
  // Destruction is the retry: the change must still count as unsaved after the failed `Flush`.
  store.reset();
  EXPECT_EQ(Saved()["string"]["name"], "kept");
}

}  // namespace
}  // namespace Platform
