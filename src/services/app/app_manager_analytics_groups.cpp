#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "foundation/app/app_run.h"
#include "foundation/app/app_version.h"
#include "foundation/core/text.h"
#include "foundation/core/utf16.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary::Components::Managers {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

constexpr int Slots = 6;
constexpr int CustomVariants = 2;
constexpr std::string_view Nothing = "nothing";

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

/// Letters, digits and "_"; every unit beyond ASCII counts as a letter.
bool IsWordCharacter(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
         unit == u'_' || unit >= 0x80;
}

/// A remote group name with the exact "nothing" read as none.
std::string GroupOrNone(std::string_view key) {
  std::string group = RemoteConfigHelper::GetString(key, "");
  return group == Nothing ? "" : group;
}

}  // namespace

std::vector<std::pair<int, std::string>> AppManagerAnalytics::TestGroupKeys() {
  std::vector<std::pair<int, std::string>> keys;
  for (int slot = 1; slot <= Slots; ++slot) keys.emplace_back(slot, fmt::format("TEST_{}_GROUP", slot));
  return keys;
}

std::vector<std::pair<int, std::string>> AppManagerAnalytics::TestGroupCustomKeys(int groupId) {
  std::vector<std::pair<int, std::string>> keys;
  for (int variant = 1; variant <= CustomVariants; ++variant)
    keys.emplace_back(variant, fmt::format("TEST_{}_CUSTOM_{}", groupId, variant));
  return keys;
}

std::string AppManagerAnalytics::GetTestGroupName(int groupId) {
  std::string group = GroupOrNone(fmt::format("TestGroup{}", groupId));
  if (group.empty()) group = GroupOrNone(fmt::format("TEST_{}_GROUP", groupId));
  return group;
}

std::string AppManagerAnalytics::NormalizeTestGroupName(std::string_view group) {
  // Lengths count UTF-16 units.
  std::u16string words;
  for (char16_t unit : Kelvorin::ToUtf16(group))
    if (IsWordCharacter(unit)) words += unit;
  const auto split = words.find(u'_');
  std::u16string first = words.substr(0, split);
  if (first.size() >= 17) {
    const std::string digits = std::to_string(GameUtils::KnuthHash(Kelvorin::FromUtf16(first)));
    first = first.substr(0, 14) + Kelvorin::ToUtf16(digits.substr(0, 2));
  }
  if (split == std::u16string::npos) return Kelvorin::FromUtf16(first);
  std::u16string second = words.substr(split + 1);
  std::erase(second, u'_');
  return Kelvorin::FromUtf16(first + u"_" + second.substr(0, 8));
}

void AppManagerAnalytics::OnRemoteConfigUpdate() {
  SetLocalizationLanguage(UserLanguage());
  Platform::Log::Info(Kelvorin::Format("Current: {0}  /   UPDATE_BELOW_VERSION: {1}",
                                       Kelvorin::SDK::AppVersion::CurrentString(),
                                       RemoteConfigHelper::GetString("UPDATE_BELOW_VERSION", "0.0")));
  AnalyticsData groups;
  for (const auto& [slot, key] : TestGroupKeys()) groups.Add(key, GetTestGroupName(slot));
  AnalyticsEvent("CloudTestGroups", &groups, false, std::nullopt);

  if (KelvorinPrefs::Get<int>("CloudFirstConfig", 0) == 0) {
    const int secondsFromInit = static_cast<int>(Kelvorin::SDK::AppRun::TimeSinceFirstRun().TotalSeconds());
    AnalyticsEvent("CloudFirstConfig",
                   {{"secondsFromInit", secondsFromInit},
                    {"IsFirstRun", Kelvorin::SDK::AppRun::IsFirstRun() ? 1 : 0},
                    {"IsLate", IsReady() ? 1 : 0}},
                   false, std::nullopt);
    KelvorinPrefs::Set<int>("CloudFirstConfig", 1);
    if (Kelvorin::SDK::AppRun::IsFirstRun() && !IsReady()) FixTestGroups(secondsFromInit);
  }
  StopChangedTestGroups();
}

void AppManagerAnalytics::FixTestGroups(int secondsFromInit) {
  for (const auto& [slot, key] : TestGroupKeys()) {
    std::string group = GetTestGroupName(slot);
    if (Lower(group) == Nothing) group.clear();
    const std::string normalized = NormalizeTestGroupName(group);
    if (normalized.empty()) continue;
    KelvorinPrefs::Set<std::string>(key, normalized);
    for (const auto& [variant, customKey] : TestGroupCustomKeys(slot)) {
      const std::string custom = RemoteConfigHelper::GetString(customKey, "");
      if (!custom.empty()) KelvorinPrefs::Set<std::string>(customKey, custom);
    }
  }
  AnalyticsEvent("ABTestStart", {{"secondsFromInit", secondsFromInit}}, false, std::nullopt);
}

void AppManagerAnalytics::StopChangedTestGroups() {
  for (const auto& [slot, key] : TestGroupKeys()) {
    const std::string stored = KelvorinPrefs::Get<std::string>(key, std::string());
    if (stored.empty()) continue;
    const std::string remote = GetTestGroupName(slot);
    if (remote.empty() || Lower(remote) == Nothing || NormalizeTestGroupName(remote) == stored) continue;
    Platform::Log::Info("Test group changed. Stopping it: " + stored);
    KelvorinPrefs::DeleteValue(key);
  }
}

}  // namespace Tessary::Components::Managers
