/*
 * Builds the views of full-screen ads and banners from templates and passes taps and the earned
 * reward on to the show or banner behind them. Both makers read a template, keep it across scene
 * loads, set its sorting order, fill it with the next collection, then add the component and wire
 * the buttons. A view refers to its show or banner only weakly, so a tap that comes after that
 * object is gone does nothing.
 */
#include "ads/stand_in/ad_views.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "ads/stand_in/ad_sdk_stand_in.h"
#include "ads/stand_in/ad_showcase.h"
#include "ads/stand_in/stand_in_ads.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/entity_utils.h"

namespace Tessary::AdStandIn {
namespace {

using Kelvorin::SDK::Utilities::EntityUtils::GetDeepChild;

constexpr const char* InterstitialTemplate = "templates/ads/interstitial_card";
constexpr const char* RewardedTemplate = "templates/ads/rewarded_card";
constexpr const char* BannerTemplate = "templates/ads/banner";

void SetSortingOrder(Engine::Object& view, int order) {
  if (auto* canvas = view.GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(order);
}

// A template without the named button is accepted; nothing is wired then.
template <class Action>
void OnClick(Engine::Object& view, const char* name, const Engine::Component& owner, Action action) {
  if (auto* button = GetDeepChild<Engine::Button>(view, name)) button->OnClick.AddListener(owner, std::move(action));
}

}  // namespace

Engine::Object& AdCard::Make(const std::shared_ptr<FullScreenShow>& show, bool rewarded) {
  Engine::Object& view = Engine::SceneReader::ReadTemplate(rewarded ? RewardedTemplate : InterstitialTemplate);
  Engine::SceneManager::KeepAcrossLoads(view);
  SetSortingOrder(view, FullScreenSortingOrder);
  AdShowcase::Fill(view, AdShowcase::Next().get());

  AdCard& card = view.AddComponent<AdCard>();
  card.show_ = show;
  card.rewarded_ = rewarded;
  card.countdown_ = GetDeepChild<Engine::Text>(view, "CountdownLabel");
  card.progress_ = dynamic_cast<Engine::RectTransform*>(GetDeepChild(view.GetTransform(), "CountdownFill"));
  // A strong pointer in the listeners would let the view keep its own show alive, and the show's
  // destructor could not take the view away.
  const std::weak_ptr<FullScreenShow> weak = show;
  OnClick(view, "AdCloseButton", card, [weak] {
    if (const auto live = weak.lock()) live->Close();
  });
  OnClick(view, "Action", card, [weak] {
    if (const auto live = weak.lock()) live->Click();
  });
  // Sets the first text before any update, so a rewarded card opens with the full time and an
  // empty bar.
  card.ShowCountdown();
  return view;
}

void AdCard::Update() {
  // Real time: the game stands still behind the card.
  shown_ += Engine::Time::UnscaledDeltaTime();
  // `earned_` latches, so the reward is asked for once although `shown_` keeps growing.
  if (rewarded_ && !earned_ && shown_ >= AdSdkStandIn::RewardSeconds) {
    earned_ = true;
    if (const auto show = show_.lock()) show->EarnReward();
  }
  ShowCountdown();
}

void AdCard::ShowCountdown() {
  if (!rewarded_) return;
  const float left = std::max(0.0F, AdSdkStandIn::RewardSeconds - shown_);
  if (Engine::Text* label = countdown_.Get()) {
    label->SetText(earned_ ? "Reward earned" : "Reward in {seconds}");
    // Rounded up: 2.1 seconds left reads 3, and 0 appears only when the time is up.
    label->SetToken("seconds", std::to_string(static_cast<int>(std::ceil(left))));
  }
  // With a quarter of the time left the right anchor stands at 0.75; the clamp above keeps it from
  // passing 1.
  if (Engine::RectTransform* fill = progress_.Get()) fill->SetAnchorMax({1.0F - left / AdSdkStandIn::RewardSeconds, 1});
}

Engine::Object& AdBannerStrip::Make(const std::shared_ptr<StandInBannerView>& banner, AdSdk::AdPosition position,
                                    float heightUnits) {
  Engine::Object& view = Engine::SceneReader::ReadTemplate(BannerTemplate);
  Engine::SceneManager::KeepAcrossLoads(view);
  SetSortingOrder(view, BannerSortingOrder);
  AdShowcase::Fill(view, AdShowcase::Next().get());

  if (auto* strip = dynamic_cast<Engine::RectTransform*>(GetDeepChild(view.GetTransform(), "Banner"))) {
    // Anchors and pivot share this edge, so the strip grows inward from it. Anchors from 0 to 1
    // with a width delta of 0 span the full width.
    const float edge = position == AdSdk::AdPosition::Top ? 1.0F : 0.0F;
    strip->SetAnchors({0, edge}, {1, edge});
    strip->SetPivot({0.5F, edge});
    strip->SetAnchoredPosition({0, 0});
    strip->SetSizeDelta({0, heightUnits});
  }
  AdBannerStrip& strip = view.AddComponent<AdBannerStrip>();
  strip.banner_ = banner;
  const std::weak_ptr<StandInBannerView> weak = banner;
  OnClick(view, "Banner", strip, [weak] {
    if (const auto live = weak.lock()) live->Click();
  });
  // Stays inactive until the banner's `Show`, so a finished load alone puts nothing on screen.
  view.SetActive(false);
  return view;
}

}  // namespace Tessary::AdStandIn
