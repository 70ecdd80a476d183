#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/sdk/banner_view.h"
#include "ads/sdk/full_screen_ad.h"
#include "engine/scene/handle.h"

namespace Engine {
class Object;
}

namespace Tessary::AdStandIn {

/// One show of a full-screen ad: the view on screen and the callbacks it reports to. It outlives the ad object
/// when that is let go while the view is up, so that a close still reaches whoever listened.
class FullScreenShow : public std::enable_shared_from_this<FullScreenShow> {
 public:
  FullScreenShow(std::string kind, std::string unit, AdSdk::FullScreenCallbacks callbacks,
                 std::function<void(const AdSdk::Reward&)> onReward);
  ~FullScreenShow();

  /// Puts the card on screen, pauses the application and reports the opening, impression and pay a frame later;
  /// with "showFails" it reports the failure a frame later instead and shows nothing.
  void Start();
  /// The card's close button: the card goes, the application resumes, `Closed` is reported.
  void Close();
  /// The rewarded card has been watched long enough.
  void EarnReward();
  /// Takes the card away without reporting a close, as destroying the ad does.
  void Remove();
  /// The card's action button.
  void Click();

  bool IsRewarded() const { return static_cast<bool>(onReward_); }
  bool RewardEarned() const { return rewardEarned_; }
  Engine::Object* View() const;

 private:
  /// Takes the view away and lets the application resume; false when already ended.
  bool End();

  std::string kind_;
  std::string unit_;
  AdSdk::FullScreenCallbacks callbacks_;
  std::function<void(const AdSdk::Reward&)> onReward_;
  Engine::Handle<Engine::Object> view_;
  bool paused_ = false;
  bool ended_ = false;
  bool rewardEarned_ = false;
};

/// What the three full-screen kinds share: loaded once, shown once.
class StandInFullScreenState {
 public:
  StandInFullScreenState(std::string kind, std::string unit);
  void MarkLoaded() { loaded_ = true; }
  bool CanShow() const { return loaded_ && !shown_ && !destroyed_; }
  std::optional<AdSdk::ResponseInfo> Response() const;
  void Show(const AdSdk::FullScreenCallbacks& callbacks, std::function<void(const AdSdk::Reward&)> onReward);
  void Destroy();
  const std::shared_ptr<FullScreenShow>& Current() const { return show_; }

 private:
  std::string kind_;
  std::string unit_;
  std::string adapter_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  std::shared_ptr<FullScreenShow> show_;
};

class StandInInterstitial final : public AdSdk::InterstitialAd {
 public:
  explicit StandInInterstitial(std::string unit) : state_("Interstitial", std::move(unit)) {}
  void MarkLoaded() { state_.MarkLoaded(); }
  bool CanShowAd() const override { return state_.CanShow(); }
  std::optional<AdSdk::ResponseInfo> GetResponseInfo() const override { return state_.Response(); }
  void Destroy() override { state_.Destroy(); }
  void Show() override { state_.Show(Callbacks, {}); }
  const StandInFullScreenState& State() const { return state_; }

 private:
  StandInFullScreenState state_;
};

class StandInAppOpen final : public AdSdk::AppOpenAd {
 public:
  explicit StandInAppOpen(std::string unit) : state_("AppOpen", std::move(unit)) {}
  void MarkLoaded() { state_.MarkLoaded(); }
  bool CanShowAd() const override { return state_.CanShow(); }
  std::optional<AdSdk::ResponseInfo> GetResponseInfo() const override { return state_.Response(); }
  void Destroy() override { state_.Destroy(); }
  void Show() override { state_.Show(Callbacks, {}); }

 private:
  StandInFullScreenState state_;
};

class StandInRewarded final : public AdSdk::RewardedAd {
 public:
  explicit StandInRewarded(std::string unit) : state_("Rewarded", std::move(unit)) {}
  void MarkLoaded() { state_.MarkLoaded(); }
  bool CanShowAd() const override { return state_.CanShow(); }
  std::optional<AdSdk::ResponseInfo> GetResponseInfo() const override { return state_.Response(); }
  void Destroy() override { state_.Destroy(); }
  void Show(std::function<void(const AdSdk::Reward&)> onReward) override;

 private:
  StandInFullScreenState state_;
};

/// A banner strip at one edge of the screen, the full width, over the game's interface. Loading makes the view,
/// hidden; `Show` puts it up and counts an impression.
class StandInBannerView final : public AdSdk::BannerView, public std::enable_shared_from_this<StandInBannerView> {
 public:
  StandInBannerView(std::string unit, AdSdk::AdSize size, AdSdk::AdPosition position);
  ~StandInBannerView() override;

  void LoadAd(const AdSdk::AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  float GetHeightInPixels() const override;
  std::optional<AdSdk::ResponseInfo> GetResponseInfo() const override;

  Engine::Object* View() const;
  bool IsShown() const { return shown_; }
  /// The strip was tapped.
  void Click();

 private:
  void MakeView();

  std::string unit_;
  AdSdk::AdSize size_;
  AdSdk::AdPosition position_;
  std::string adapter_;
  Engine::Handle<Engine::Object> view_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  /// Each load asks anew; an answer to an older one is dropped.
  int loads_ = 0;
};

}  // namespace Tessary::AdStandIn
