#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/sdk/ad_sdk.h"
#include "services/journal/journal.h"

namespace Services {
class ServiceHub;
struct AdSettings;
}  // namespace Services

namespace Tessary::AdStandIn {

/// The ad SDK on this machine. It answers on a later frame, on the main thread, as services.json says at the time of
/// each call: "online" false makes every load fail with a network error, "ads" "fill" false with no fill,
/// "delaySeconds" delays each load's answer by that many real seconds, "showFails" makes each full-screen show fail on
/// screen, and "valueMicros" above 0 makes every impression paid with that many micros of "USD". It draws its ads
/// itself, from the game's own collections: a banner at one edge, a full-screen card that can be closed at once, and a
/// rewarded card that earns its reward after five seconds and can be left before. A full-screen ad pauses the
/// application while it is up, as a phone's would; its own view runs on real time. Each call writes one journal line
/// (service "ads").
class AdSdkStandIn final : public AdSdk::AdSdkClient {
 public:
  /// The seconds a rewarded ad must be watched.
  static constexpr float RewardSeconds = 5;
  static constexpr std::string_view Currency = "USD";

  AdSdkStandIn();
  ~AdSdkStandIn() override;

  void SetRequestConfiguration(const AdSdk::RequestConfiguration& configuration) override;
  void Initialize(std::function<void(const AdSdk::InitializationStatus&)> done) override;
  void LoadInterstitial(const std::string& unit, const AdSdk::AdRequest& request,
                        AdSdk::LoadDone<AdSdk::InterstitialAd> done) override;
  void LoadRewarded(const std::string& unit, const AdSdk::AdRequest& request,
                    AdSdk::LoadDone<AdSdk::RewardedAd> done) override;
  void LoadAppOpen(const std::string& unit, const AdSdk::AdRequest& request, AdSdk::ScreenOrientation orientation,
                   AdSdk::LoadDone<AdSdk::AppOpenAd> done) override;
  std::shared_ptr<AdSdk::BannerView> CreateBannerView(const std::string& unit, AdSdk::AdSize size,
                                                      AdSdk::AdPosition position) override;
  AdSdk::AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) const override;
  int FullWidthDp() const override;
  AdSdk::MediationPartners& Partners() override;
  void CallNativeStatic(std::string_view className, std::string_view method, bool argument) override;

  /// Screen pixels per density-independent point: the screen is taken as a phone 360 points wide.
  static float Density();
  /// The configuration last set.
  const AdSdk::RequestConfiguration& Configuration() const { return configuration_; }

 private:
  std::unique_ptr<AdSdk::MediationPartners> partners_;
  AdSdk::RequestConfiguration configuration_;
};

/// One journal line of service "ads".
void WriteJournal(std::string_view call, std::string_view name, Services::JournalParams params = {});
/// Why a load made now fails: no connection ("online" false), or no fill; none when it succeeds.
std::optional<AdSdk::AdError> LoadFailure();
/// The "ads" settings of services.json as last read.
const Services::AdSettings& Settings();
/// Runs `answer` on the main thread at a later frame, after `delaySeconds` of real time.
void AnswerLater(std::function<void()> answer, double delaySeconds = 0);

}  // namespace Tessary::AdStandIn
