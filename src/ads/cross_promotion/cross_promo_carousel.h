#pragma once

#include <string>
#include <vector>

#include "ads/cross_promotion/cross_campaign.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_event.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Kelvorin::Testing::Components {
class ScrollSnap;
}

namespace Tessary {

class CrossVideoController;

/// One campaign's page of the carousel.
struct CampaignPanel {
  Engine::Handle<Engine::RectTransform> Root;
  std::string Name;
  CrossCampaign Campaign = CrossCampaign::None;
  /// "i-" and the campaign image's name.
  std::string ImageID;
  /// Set when the carousel's video belongs to this panel.
  std::string VideoID;
  Engine::Handle<Engine::Button> CloseButton;
  Engine::Handle<Engine::Button> SelectButton;

  void SetVideoID(std::string id) { VideoID = std::move(id); }
};

/// Raised with the panel that comes into view.
using CampaignPanelSnapEvent = Engine::SceneEvent<CampaignPanel>;

/// The full-screen carousel of the maker's other games: one panel a campaign, swiped sideways or turned with the
/// arrows, and now and then a video of the leading campaign in front of the first panel. While it shows, the game
/// runs at 60 frames a second.
class CrossPromoCarousel : public Engine::ComponentOf<CrossPromoCarousel> {
 public:
  static void Describe(Engine::Fields<CrossPromoCarousel>& fields);

  static inline const std::vector<std::string> ItemButtonBackgroundNames = {"RedBtn", "BlueBtn", "PurpleBtn"};

  /// The panel template's resource path.
  std::string CrossPromoPrefab;
  CampaignPanelSnapEvent OnCampaignPanelShowing;

  /// The last showing had a video.
  static bool IsLastVideo() { return isLastVideo; }

  /// Shows one panel a campaign, in order, and returns them; none when there are no campaigns.
  std::vector<CampaignPanel> Show(const std::vector<CrossCampaign>& campaigns);
  /// Hides the carousel and drops its panels and its snapping.
  void Close();
  /// Moves the video rotation on; whether a video was due.
  bool IsVideoAllowed();
  /// Brings the panel at `index` into view: its impression, and the arrows that still lead somewhere.
  void HandlePanelSnapped(int index);

  const std::vector<CampaignPanel>& Panels() const { return campaignPanels; }
  Kelvorin::Testing::Components::ScrollSnap* Snap() const { return snap.Get(); }
  Engine::ScrollRect* ScrollView() const { return scrollRect.Get(); }
  CrossVideoController* Video() const { return CrossVideo.Get(); }

 protected:
  void Awake() override;

 private:
  void Bind();
  void Init();
  CampaignPanel GenerateCampaignPanel(CrossCampaign campaign);
  /// Advances `videoCounter`; true when this showing gets a video.
  bool AdvanceVideoCounter();

  static inline bool isLastVideo = false;

  std::vector<CampaignPanel> campaignPanels;
  Engine::Handle<Kelvorin::Testing::Components::ScrollSnap> snap;
  /// The scroll view under the snap, made with it.
  Engine::Handle<Engine::ScrollRect> scrollRect;
  int framerateTarget = 0;
  Engine::Handle<Engine::RectTransform> CrossPromoScrollRect, CrossPromoViewport, CrossPromoContent, Content;
  Engine::Handle<CrossVideoController> CrossVideo;
  Engine::Handle<Engine::Button> MoveLeftButton, MoveRightButton;
  int videoCounter = 0, videoCounterMax = 0;
  bool bound_ = false;
  bool initialised_ = false;
};

}  // namespace Tessary
