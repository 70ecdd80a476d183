#pragma once

#include <optional>
#include <string>

#include "services/clients/remote_config_client.h"
#include "services/stand_in/flat_config.h"

namespace Services {

class ServiceHub;

/// Remote configuration on this machine. Each fetch reads its source anew: the URL of services.json's
/// "remoteConfig.url" over HTTP when set; otherwise `remote-config.json` of the config folder, which replaces
/// the shipped `content/remote-config.json` whole when present. A source that cannot be read, is not a flat object
/// or is offline makes a failed fetch, and the active values stay. Activated values persist in the data folder as
/// `remote-config-active.json`. The cache expiry is what a real service would honour; this one reads on every fetch.
class RemoteConfigStandIn final : public RemoteConfigClient {
 public:
  static constexpr double TimeoutSeconds = 30;
  static constexpr std::string_view ActiveFileName = "remote-config-active.json";
  static constexpr std::string_view SourceFileName = "remote-config.json";

  explicit RemoteConfigStandIn(ServiceHub& hub);

  void FetchAsync(std::chrono::seconds cacheExpiry, std::function<void(FetchTaskResult)> done) override;
  void ActivateAsync(std::function<void(bool)> done) override;
  std::vector<std::string> Keys() const override;
  ConfigValue GetValue(std::string_view key) const override;
  FetchInfo Info() const override { return info_; }

 private:
  struct Outcome {
    std::optional<FlatConfig> Values;
    FetchFailureReason Failure = FetchFailureReason::None;
    std::string Message;
  };

  /// The files' configuration, read now: the override when present, else the shipped one.
  Outcome ReadFiles(std::string& source) const;
  void Finish(const Outcome& outcome, const std::string& source, std::chrono::seconds cacheExpiry,
              const std::function<void(FetchTaskResult)>& done);
  void LoadActive();
  void SaveActive();

  ServiceHub& hub_;
  FlatConfig active_;
  std::optional<FlatConfig> fetched_;
  FetchInfo info_;
};

}  // namespace Services
