#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services {

/// The attribution client's callbacks about the install's source.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  virtual void OnConversionDataSuccess(const std::map<std::string, std::string>& data) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::map<std::string, std::string>& data) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Event parameters as text, in the order added.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

/// The install-attribution service. The developer key and application id are never logged.
class AttributionClient {
 public:
  static constexpr std::string_view ParameterRevenue = "revenue";
  static constexpr std::string_view ParameterQuantity = "quantity";
  /// The creative and the creative set of a cross-promotion report.
  static constexpr std::string_view ParameterAd = "ad";
  static constexpr std::string_view ParameterAdSet = "adset";

  virtual ~AttributionClient() = default;
  virtual void SetDebug(bool enabled) = 0;
  /// `listener` must outlive the client's use of it.
  virtual void Initialise(std::string_view devKey, std::string_view appId, ConversionListener* listener) = 0;
  virtual void Start() = 0;
  virtual bool IsStopped() const = 0;
  virtual void SetCurrencyCode(std::string_view code) = 0;
  virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
  /// Partners that receive none of this user's data.
  virtual void SetSharingFilter(const std::vector<std::string>& partners) = 0;
  virtual void DisableAdvertisingIdentifiers(bool disabled) = 0;
  /// One of the maker's games, `appId`, was shown to the player in campaign `campaign`.
  virtual void RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                            const AttributionValues& values) = 0;
  /// The player tapped such a creative: the click is attributed and the game's store page opens.
  virtual void AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                     const AttributionValues& values) = 0;
};

}  // namespace Services
