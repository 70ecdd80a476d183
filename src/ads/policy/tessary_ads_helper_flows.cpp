// Which kind each flow gets, which flows the game refuses on its own, and which go to the secondary network or
// fall back to a backup flow.
#include "ads/policy/tessary_ads_helper.h"
#include "engine/scene/enum_names.h"
#include "game/onboarding/on_boarding_manager.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  // Text of blanks alone ends here, since `substr` throws when given `npos` as its start.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace

// `RequestAdByFlow` applies the counters only to flows of the interstitial kind, so the kind given
// here also decides whether a flow is counted.
std::map<AdFlow, AdType> TessaryAdsHelper::GenerateFlowToAdMapping() {
  // OldQuabble is retired and has no kind.
  std::map<AdFlow, AdType> mapping;
  for (AdFlow flow :
       {AdFlow::OpenGallery, AdFlow::CreateStart, AdFlow::CreateDone, AdFlow::CreateDoneBackup, AdFlow::CreateMid,
        AdFlow::CreateMidTimer, AdFlow::EditDone, AdFlow::ShareDone, AdFlow::AfterGacha, AdFlow::UnlockElementInter,
        AdFlow::Quest, AdFlow::QuestBackup, AdFlow::PlaySlider, AdFlow::TryingSuggested})
    mapping[flow] = AdType::Interstitial;
  mapping[AdFlow::AppBanner] = AdType::Banner;
  for (AdFlow flow : {AdFlow::UnlockElement, AdFlow::DoubleGacha, AdFlow::BundleOffer, AdFlow::Hint, AdFlow::TripleHint,
                      AdFlow::FreePaint})
    mapping[flow] = AdType::Rewarded;
  return mapping;
}

std::string TessaryAdsHelper::GetAdNotAllowedReason(AdFlow flow, bool /*performChanges*/) {
  // Tested before the onboarding, so that use of the retired flow is logged for new players as
  // well.
  if (flow == AdFlow::OldQuabble) {
    Platform::Log::Error("You're using AdFlow.OldQuabble");
    return "old_code";
  }
  // A player still learning the game sees no ad of any kind.
  if (!OnBoardingManager::IsOnboardingDone()) return "onboaring_not_done";
  if (flow == AdFlow::AppBanner && !_adBannerShowPlay) return "banner_config";
  return "";
}

std::string TessaryAdsHelper::RequestAdByFlow(AdFlow flow, bool performChanges, IAdNetwork* readyNet) {
  if (GetAdType(flow) != AdType::Interstitial) return "";
  return RequestAdInterstitial(flow, performChanges, readyNet);
}

// The compared texts must stay equal to what `RequestAdInterstitial` builds, "counter_" plus the
// flow's name. Only a counter refusal leads to a backup; for any other reason the flow itself
// comes back, which means there is none.
AdFlow TessaryAdsHelper::GetBackupFlow(AdFlow flow, std::string_view notAllowedReason) {
  if (flow == AdFlow::CreateDone && notAllowedReason == "counter_CreateDone") return AdFlow::CreateDoneBackup;
  if (flow == AdFlow::Quest && notAllowedReason == "counter_Quest") return AdFlow::QuestBackup;
  return flow;
}

bool TessaryAdsHelper::IsListedFlow(std::string_view secondaryFlows, std::string_view flowName) {
  while (true) {
    const size_t comma = secondaryFlows.find(',');
    if (Trimmed(secondaryFlows.substr(0, comma)) == flowName) return true;
    // Has to come before the prefix is removed: `npos` + 1 wraps to 0, and the loop would never
    // end. For "CreateMid, Quest" the first pass compares "CreateMid", the second the trimmed
    // "Quest".
    if (comma == std::string_view::npos) return false;
    secondaryFlows.remove_prefix(comma + 1);
  }
}

// The backup flows are secondary whatever the remote list says. A remote list replaces the
// default, so "Quest" alone takes CreateMid off the secondary network.
bool TessaryAdsHelper::IsFlowSecondary(AdFlow flow) {
  if (flow == AdFlow::CreateDoneBackup || flow == AdFlow::QuestBackup) return true;
  const std::string listed = Kelvorin::SDK::RemoteConfigHelper::GetString("InterstitialSecondaryFlows", "CreateMid");
  return IsListedFlow(listed, Engine::EnumName(flow));
}

}  // namespace Tessary
