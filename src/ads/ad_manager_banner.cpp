// The banner: its request, the view on screen, its height and its edge.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ads/ad_manager.h"
#include "ads/application_ads_helper.h"
#include "engine/time/time.h"
#include "foundation/collections/screen_utils.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::SDK::RemoteConfigHelper;

bool AdManager::TryShowBannerAd(AdFlow flow) {
  // With AdBannerMinHours at 2, a player 1.5 hours after the first run is refused, and a request
  // made earlier is withdrawn too.
  if (!DEBUG_ADS_FORCE_SHOW && (DateTime::UtcNow() - Helper->FirstRunTime()).TotalHours() < AdBannerMinHours) {
    Hide();
    return false;
  }
  // No connection does not withdraw the request: the banner shows once a network has one ready.
  if (const std::string reason = GetAdNotAllowedReason(flow, false); !reason.empty() && reason != "no_internet") {
    Hide();
    return false;
  }
  // Both are stored before the update, which reads them. The answer is true even when no network
  // can fill the request; Update tries again later.
  _bannerRequested = true;
  _bannerFlow = flow;
  UpdateBannerView(true);
  return true;
}

void AdManager::Hide() {
  if (!isInitialized_) return;
  _bannerRequested = false;
  UpdateBannerView(false);
}

void AdManager::OnModalPanelShowing(bool isPanelActive) {
  if (!isInitialized_) return;
  // The request itself stays, so the banner can return when the panel closes.
  _bannerBlockedByPopup = isPanelActive;
  UpdateBannerView(false);
}

void AdManager::UpdateBannerView(bool sendFailureEvents) {
  if (!isInitialized_) return;
  if (_bannerRequested && !_bannerBlockedByPopup) {
    if (_activeBannerNet && _activeBannerNet == _networkCross.get() && GetBannerNet(true) != _activeBannerNet)
      HideBanner();
    // Hiding empties the active slot, so the next line can pick a replacement within the same
    // call.
    if (_activeBannerNet && !_activeBannerNet->IsReady(AdType::Banner)) HideBanner();
    if (!_activeBannerNet) TryActivateBannerNetwork(sendFailureEvents);
    return;
  }
  HideBanner();
  for (IAdNetwork* network : _networks)
    if (network) network->Hide(false);
}

void AdManager::TryActivateBannerNetwork(bool sendFailureEvents) {
  AdFlow flow = _bannerFlow;
  // Changes are off because an unfilled request comes back here at every periodic check and would
  // advance the policy's counters each time.
  IAdNetwork* net = GetNetworkIfAvailable(flow, false, sendFailureEvents);
  if (!net) return;
  Helper->SendToCrashAnalyticsLog("[CLT/AdManager]: about to show banner.");
  // Set before Show, so that a failure reported from inside that call still finds its network here
  // and clears it.
  _activeBannerNet = net;
  const Engine::Handle<AdManager> self(this);
  net->Show(
      AdType::Banner,
      [self, net](AdResult result) {
        // A late failure from a network that has since been replaced must not clear its successor.
        // Once the slot is cleared, the next check looks for a network again.
        if (self && result == AdResult::Failed && self->_activeBannerNet == net) self->_activeBannerNet = nullptr;
      },
      [self, net, flow] {
        if (self) self->HandleAdClick(net, AdType::Banner, flow);
      });
  Helper->OnBannerViewUpdate();
}

void AdManager::HideBanner() {
  // A call with no active banner sends no AdDone, though the policy is still told of the view
  // update.
  if (IAdNetwork* net = _activeBannerNet) {
    Helper->SendToCrashAnalyticsLog("[CLT/AdManager]: about to hide banner.");
    AdDoneEvent(_bannerFlow, net, AdResult::Finished);
    net->Hide(true);
    _activeBannerNet = nullptr;
  }
  Helper->OnBannerViewUpdate();
}

IAdNetwork* AdManager::GetBannerNet(bool isAdReadyRequired) {
  return Helper->SelectBannerNetwork(_networkStandard.get(), _networkSecondary.get(), isAdReadyRequired);
}

int AdManager::BannerHeight() {
  // Follows the request, not the screen: while a panel blocks the banner or no network is ready,
  // the last known height is still returned.
  if (!_bannerRequested) return 0;
  const int margin = Helper ? Helper->GetBannerHeightMargin() : 0;
  if (AdManager* manager = Instance(); manager && Helper) {
    if (IAdNetwork* net = manager->GetBannerNet(true)) {
      const int height = net->BannerHeight();
      if (height == 0) Platform::Log::Error("Banner network returned 0 height");
      if (height > 0) _lastBannerHeight = height;
    } else if (_lastBannerHeight == 0) {
      _lastBannerHeight = GetDefaultBannerHeight();
      Platform::Log::Error("Unable to retrieve banner height");
    }
  }
  return margin + _lastBannerHeight;
}

int AdManager::BannerHeightTop() { return GetBannerPosition() == BannerPosition::Top ? BannerHeight() : 0; }

int AdManager::BannerHeightBottom() { return GetBannerPosition() == BannerPosition::Bottom ? BannerHeight() : 0; }

BannerPosition AdManager::GetBannerPosition() {
  if (!_isBannerPosLoaded) {
    std::string position = RemoteConfigHelper::GetString("BannerPosition", "bottom");
    std::transform(position.begin(), position.end(), position.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Any text but "top", in whatever letter case, means the bottom edge.
    _bannerPosition = position == "top" ? BannerPosition::Top : BannerPosition::Bottom;
    _isBannerPosLoaded = true;
  }
  return _bannerPosition;
}

int AdManager::GetDefaultBannerHeight(bool) {
  using namespace Kelvorin::SDK::Utilities;
  // On a 1080 by 1920 screen the candidates are 172.8 and 168.75, which gives 169; on 1920 by 1080
  // they are 97.2 and 300, which gives 98.
  const float height = std::min(static_cast<float>(ScreenUtils::ScreenHeight()) * 0.09F,
                                static_cast<float>(ScreenUtils::ScreenWidth()) / 6.4F);
  return static_cast<int>(std::ceil(height));
}

}  // namespace Tessary
