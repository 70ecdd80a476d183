#pragma once

#include <string>
#include <vector>

#include "ads/cross_promotion/cross_campaign.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class CanvasScaler;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tessary {

/// The banner that advertises the maker's other games: one campaign's banner picture at a time, across the full
/// width at the ad banner's edge and height, tapped to open the campaign's link.
class CrossPromoBanner : public Engine::ComponentOf<CrossPromoBanner> {
 public:
  static void Describe(Engine::Fields<CrossPromoBanner>& fields);

  /// "b-" and the name of the banner picture on screen.
  std::string CurrentCreativeImageId;

  /// Shows the campaigns in a random order; showing the same campaigns again only places the banner anew.
  void Show(const std::vector<CrossCampaign>& campaigns);
  /// Places the banner; with `updateImage` also shows the current campaign's picture.
  void Refresh(bool updateImage);
  /// Moves on to the next campaign.
  void LoadNext();
  void Hide();
  void OnPressBanner();
  bool IsActive() const;
  bool IsInitilized() const { return isInitFinish; }

  const std::vector<CrossCampaign>& Campaigns() const { return currentCampaigns; }
  /// The campaign on screen; `None` without campaigns.
  CrossCampaign ShownCampaign() const;

 protected:
  void Awake() override;

 private:
  void Init();
  void ShowCampaignImage();
  void Place();
  Engine::Routine PlaceNextFrame();

  std::vector<CrossCampaign> currentCampaigns;
  int campaignIndex = 0;
  bool isVisible = false;
  bool isInitFinish = false;
  Engine::Handle<Engine::Image> spriteRef;
  Engine::Handle<Engine::RectTransform> rt;
  Engine::Handle<Engine::CanvasScaler> scaler;
};

}  // namespace Tessary
