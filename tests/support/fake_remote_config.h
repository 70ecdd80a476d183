#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/clients/remote_config_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"

namespace Tessary::Testing {

/// Remote values that a test sets; every other key reads as absent. Fetching and activating do nothing.
class FakeRemoteConfig : public Services::RemoteConfigClient {
 public:
  std::map<std::string, std::string, std::less<>> values;

  /// A new one in `hub`'s place for remote configuration; the hub owns it.
  static FakeRemoteConfig& InstallIn(Services::ServiceHub& hub) {
    auto fake = std::make_unique<FakeRemoteConfig>();
    FakeRemoteConfig& installed = *fake;
    hub.Install(std::move(fake));
    return installed;
  }
  /// Sets a remote value, and has the game's remote-configuration helper read its key as a remote one.
  void Set(const std::string& key, const std::string& value) {
    values[key] = value;
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.insert(key);
  }

  void FetchAsync(std::chrono::seconds, std::function<void(Services::FetchTaskResult)>) override {}
  void ActivateAsync(std::function<void(bool)>) override {}
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
  }
  Services::ConfigValue GetValue(std::string_view key) const override {
    const auto found = values.find(key);
    return found == values.end() ? Services::ConfigValue()
                                 : Services::ConfigValue(found->second, Services::ConfigValue::Source::Remote);
  }
  Services::FetchInfo Info() const override { return {}; }
};

}  // namespace Tessary::Testing
