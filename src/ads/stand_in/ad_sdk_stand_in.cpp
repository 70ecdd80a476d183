/*
 * Serves the ad interface without a network by writing calls to the services journal and posting
 * answers for later. A load journals its request, settles at once whether it will fail, and then
 * hands the finished ad or the error to the caller when the posted answer runs. Settings, the
 * online flag, the journal and the answer queue all come from the current service hub, so most
 * helpers here reach through it. The file also holds the slot for the process's one client, which
 * is filled with this implementation when nothing has been installed.
 */
#include "ads/stand_in/ad_sdk_stand_in.h"

#include <algorithm>
#include <cmath>

#include "ads/stand_in/stand_in_ads.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/scene/enum_names.h"
#include "services/runtime/service_hub.h"

namespace Tessary::AdStandIn {
namespace {

// Flags are journalled as these words rather than as JSON booleans, so a reader of the journal
// must compare text.
std::string BoolText(bool value) { return value ? "True" : "False"; }

Services::JournalParams RequestParams(const std::string& unit, const AdSdk::AdRequest& request) {
  Services::JournalParams params = {{"unit", unit}};
  // Extras share one flat object with the unit, so an extra keyed "unit" would replace the unit in
  // the journal line.
  for (const auto& [key, value] : request.GetExtras()) params[key] = value;
  return params;
}

/// Each partner's setter writes one "consent" line named for the partner, so that what reached which adapter can be
/// read back.
class PartnersJournal final : public AdSdk::MediationPartners {
 public:
  void MeadowSetIsAgeRestrictedUser(bool ageRestricted) override {
    WriteJournal("consent", "Meadow", {{"ageRestricted", BoolText(ageRestricted)}});
  }
  void MeadowSetHasUserConsent(bool consent) override {
    WriteJournal("consent", "Meadow", {{"hasUserConsent", BoolText(consent)}});
  }
  void HarborSetConsentMetaData(std::string_view key, bool value) override {
    // The metadata key itself becomes the parameter name: "gdpr.consent" with true is written as
    // "gdpr.consent": "True".
    WriteJournal("consent", "Harbor", {{std::string(key), BoolText(value)}});
  }
  void LanternSetConsentStatus(AdSdk::LanternConsentStatus status, std::string_view messageVersion) override {
    WriteJournal("consent", "Lantern",
                 {{"status", status == AdSdk::LanternConsentStatus::OptedIn ? "OptedIn" : "OptedOut"},
                  {"messageVersion", std::string(messageVersion)}});
  }
  void QuillSetConsent(bool consent) override { WriteJournal("consent", "Quill", {{"consent", BoolText(consent)}}); }
  void PineSetGdprConsent(bool consent) override {
    WriteJournal("consent", "Pine", {{"gdprConsent", BoolText(consent)}});
  }
};

/// Answers a load after the configured delay: the ad when there is fill, else the no-fill error.
template <class Ad, class Made>
void AnswerLoad(AdSdk::LoadDone<Ad> done, std::shared_ptr<Made> ad) {
  // The outcome is fixed when the load is requested and captured by value, so changing the
  // settings during the delay does not alter a load already waiting.
  const std::optional<AdSdk::AdError> failure = LoadFailure();
  AnswerLater(
      [done = std::move(done), ad = std::move(ad), failure] {
        if (failure) {
          done(nullptr, failure);
        } else {
          // Marking comes before the callback, so the caller receives an ad that is already in its
          // loaded state. It needs the concrete type, which is why the template takes both the
          // interface and the made class.
          ad->MarkLoaded();
          done(ad, std::nullopt);
        }
      },
      Settings().DelaySeconds);
}

}  // namespace

AdSdkStandIn::AdSdkStandIn() : partners_(std::make_unique<PartnersJournal>()) {}
AdSdkStandIn::~AdSdkStandIn() = default;

void WriteJournal(std::string_view call, std::string_view name, Services::JournalParams params) {
  // Ads let go while the run ends may outlive its services; they make no new ones.
  if (!Services::ServiceHub::Exists()) return;
  Services::JournalEntry entry{.Service = "ads", .Call = std::string(call), .Name = std::string(name)};
  // Params left out arrive as null; the entry then keeps its own default instead of being
  // overwritten with null.
  if (!params.is_null()) entry.Params = std::move(params);
  Services::ServiceHub::Current().GetJournal().Write(entry);
}

std::optional<AdSdk::AdError> LoadFailure() {
  // Being offline is tested before fill, so with both switched off the caller sees code 2, not 3.
  // Without a hub this test is skipped and the default settings decide.
  if (Services::ServiceHub::Exists() && !Services::ServiceHub::Current().Config().Online)
    return AdSdk::AdError{2, "Network error."};
  if (!Settings().Fill) return AdSdk::AdError{3, "No fill."};
  return std::nullopt;
}

const Services::AdSettings& Settings() {
  // Static because the function returns a reference, which must stay valid after the call when no
  // hub exists.
  static const Services::AdSettings defaults;
  return Services::ServiceHub::Exists() ? Services::ServiceHub::Current().Config().Ads : defaults;
}

void AnswerLater(std::function<void()> answer, double delaySeconds) {
  // Goes to the hub without an existence check, unlike the journal and settings helpers, so call
  // it only while the services are running.
  Services::ServiceHub::Current().Answers().Post(std::move(answer), delaySeconds);
}

float AdSdkStandIn::Density() {
  const float width = Engine::Screen::Size().x;
  // A screen 1080 pixels wide gives 3 pixels per point. The fallback covers a screen that has no
  // width yet and keeps the result above zero, since FullWidthDp divides by it.
  return width > 0 ? width / 360.0F : 1.5F;
}

void AdSdkStandIn::SetRequestConfiguration(const AdSdk::RequestConfiguration& configuration) {
  configuration_ = configuration;
  Services::JournalParams params = Services::JournalParams::object();
  // The key is left out when the tag is unspecified, which keeps that case distinct from an
  // explicit "False" in the journal.
  if (configuration.TagForChildDirectedTreatment)
    params["childDirected"] = BoolText(*configuration.TagForChildDirectedTreatment);
  params["maxAdContentRating"] = Engine::EnumName(configuration.MaxRating);
  WriteJournal("configure", "RequestConfiguration", std::move(params));
}

void AdSdkStandIn::Initialize(std::function<void(const AdSdk::InitializationStatus&)> done) {
  WriteJournal("start", "Mediation");
  // No delay is passed, so the configured load delay does not hold back start-up. The adapters are
  // reported ready even when offline; only loads are affected by that setting.
  AnswerLater([done = std::move(done)] {
    AdSdk::InitializationStatus status;
    for (const char* adapter : {"MeadowAdapter", "HarborAdapter", "LanternAdapter", "QuillAdapter", "PineAdapter"})
      status.Adapters.emplace_back(adapter, true);
    if (done) done(status);
  });
}

void AdSdkStandIn::LoadInterstitial(const std::string& unit, const AdSdk::AdRequest& request,
                                    AdSdk::LoadDone<AdSdk::InterstitialAd> done) {
  WriteJournal("load", "Interstitial", RequestParams(unit, request));
  AnswerLoad(std::move(done), std::make_shared<StandInInterstitial>(unit));
}

void AdSdkStandIn::LoadRewarded(const std::string& unit, const AdSdk::AdRequest& request,
                                AdSdk::LoadDone<AdSdk::RewardedAd> done) {
  WriteJournal("load", "Rewarded", RequestParams(unit, request));
  AnswerLoad(std::move(done), std::make_shared<StandInRewarded>(unit));
}

void AdSdkStandIn::LoadAppOpen(const std::string& unit, const AdSdk::AdRequest& request,
                               AdSdk::ScreenOrientation orientation, AdSdk::LoadDone<AdSdk::AppOpenAd> done) {
  Services::JournalParams params = RequestParams(unit, request);
  // Set after the extras have been copied, so the real orientation wins over an extra of the same
  // name.
  params["orientation"] = orientation == AdSdk::ScreenOrientation::Portrait ? "Portrait" : "Landscape";
  WriteJournal("load", "AppOpen", std::move(params));
  AnswerLoad(std::move(done), std::make_shared<StandInAppOpen>(unit));
}

std::shared_ptr<AdSdk::BannerView> AdSdkStandIn::CreateBannerView(const std::string& unit, AdSdk::AdSize size,
                                                                  AdSdk::AdPosition position) {
  return std::make_shared<StandInBannerView>(unit, size, position);
}

AdSdk::AdSize AdSdkStandIn::PortraitAnchoredAdaptiveBannerSize(int widthDp) const {
  // A phone's adaptive banner grows with the width, between the standard 50 points and 90.
  const int height = std::clamp(static_cast<int>(std::lround(widthDp / 6.4)), 50, 90);
  return {widthDp, height, true};
}

// Since the density is itself derived from the width, this comes to 360 for a screen with a width,
// and 0 for one without.
int AdSdkStandIn::FullWidthDp() const { return static_cast<int>(std::lround(Engine::Screen::Size().x / Density())); }

AdSdk::MediationPartners& AdSdkStandIn::Partners() { return *partners_; }

void AdSdkStandIn::CallNativeStatic(std::string_view className, std::string_view method, bool argument) {
  // The method names the journal entry; the class and the argument go into its parameters.
  WriteJournal("native", method, {{"class", std::string(className)}, {"value", BoolText(argument)}});
}

}  // namespace Tessary::AdStandIn

namespace Tessary::AdSdk {
namespace {
// Holding the slot inside a function means it is constructed on first use, whichever code asks for
// it first during start-up.
std::unique_ptr<AdSdkClient>& Installed() {
  static std::unique_ptr<AdSdkClient> client;
  return client;
}
}  // namespace

AdSdkClient& CurrentAdSdk() {
  std::unique_ptr<AdSdkClient>& client = Installed();
  if (!client) client = std::make_unique<AdStandIn::AdSdkStandIn>();
  return *client;
}

// The previous client is destroyed here, so references obtained earlier from CurrentAdSdk must not
// be used afterwards.
void InstallAdSdk(std::unique_ptr<AdSdkClient> client) { Installed() = std::move(client); }

}  // namespace Tessary::AdSdk
