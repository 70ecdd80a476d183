/*
 * Builds a row of campaign pages from one template, snaps between them and sometimes lays a video
 * over the first. Show notes the current frame rate, makes the panels, adds a snap and a scroll
 * view to the scene's scroll object, then settles the video and announces page 0. From then on the
 * snap's change event drives HandlePanelSnapped, which tells listeners what is in view and updates
 * the arrows. Close takes down what Show put up, so each Show needs its Close before the next one;
 * the video counter and the looked-up scene objects outlive a showing.
 */
#include "ads/cross_promotion/cross_promo_carousel.h"

#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "ads/cross_promotion/cross_video_controller.h"
#include "ads/cross_promotion/scroll_snap.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/app/app_quality.h"
#include "foundation/binding/entity_utils.h"
#include "foundation/logging/component_logging.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/layout/safe_area_resizers.h"

namespace Tessary {

using Kelvorin::SDK::RemoteConfigHelper;
using Kelvorin::SDK::Extensions::LogMessage;
using Kelvorin::SDK::Utilities::EntityUtils::GetDeepChild;
using Kelvorin::Testing::Components::ScrollSnap;

namespace {

// Gives null when the transform found is of another kind, so callers must test the result.
Engine::RectTransform* RectNamed(Engine::Object& root, std::string_view name) {
  return dynamic_cast<Engine::RectTransform*>(GetDeepChild(root.GetTransform(), name));
}

/// Depth first, in the order the children stand, every object below `node`
/// whose name is one of `names`.
void CollectNamed(Engine::Transform& node, const std::vector<std::string>& names, std::vector<Engine::Object*>& found) {
  for (Engine::Transform* child : node.Children()) {
    // A match does not end the descent: its own children are searched too, and a parent is listed
    // ahead of its descendants. A button colour index counts in this order.
    if (std::ranges::find(names, child->GetObject().Name()) != names.end()) found.push_back(&child->GetObject());
    CollectNamed(*child, names, found);
  }
}

}  // namespace

void CrossPromoCarousel::Describe(Engine::Fields<CrossPromoCarousel>& fields) {
  fields.Field("CrossPromoPrefab", &CrossPromoCarousel::CrossPromoPrefab)
      .Field("OnCampaignPanelShowing", &CrossPromoCarousel::OnCampaignPanelShowing)
      .Operation("Close", &CrossPromoCarousel::Close);
}

void CrossPromoCarousel::Awake() {
  Bind();
  Init();
}

// Runs from Awake and from Show, whichever comes first, and does its lookups once. The flag is set
// whatever the lookups find, so a handle can stay empty for good and later code has to test it.
void CrossPromoCarousel::Bind() {
  if (bound_) return;
  bound_ = true;
  Engine::Object& root = GetObject();
  CrossPromoScrollRect = RectNamed(root, "CrossPromoScrollRect");
  CrossPromoViewport = RectNamed(root, "CrossPromoViewport");
  CrossPromoContent = RectNamed(root, "CrossPromoContent");
  Content = RectNamed(root, "Content");
  CrossVideo = GetDeepChild<CrossVideoController>(root, "CrossVideo");
  MoveLeftButton = GetDeepChild<Engine::Button>(root, "MoveLeftButton");
  MoveRightButton = GetDeepChild<Engine::Button>(root, "MoveRightButton");
}

void CrossPromoCarousel::Init() {
  if (initialised_) return;
  initialised_ = true;
  // Starting the counter at its maximum makes the first showing due for a video. A maximum of 0 or
  // less means no showing is ever due.
  videoCounter = videoCounterMax = RemoteConfigHelper::GetInt("CrossPromoVideoCounterMax", 2);
}

std::vector<CampaignPanel> CrossPromoCarousel::Show(const std::vector<CrossCampaign>& campaigns) {
  Bind();
  Init();
  // Must be read before the override on the next line, since Close puts this value back.
  framerateTarget = Kelvorin::AppQuality::TargetFrameRate();
  Kelvorin::AppQuality::SetFramerate(60);
  GetObject().SetActive(true);

  for (const CrossCampaign campaign : campaigns) campaignPanels.push_back(GenerateCampaignPanel(campaign));
  if (campaignPanels.empty()) return {};

  const bool several = campaignPanels.size() > 1;
  if (Engine::Button* left = MoveLeftButton.Get()) left->GetObject().SetActive(several);
  if (Engine::Button* right = MoveRightButton.Get()) right->GetObject().SetActive(several);

  if (Engine::RectTransform* scrollView = CrossPromoScrollRect.Get()) {
    // The snap goes ahead of the scroll view: a drag goes to the first drag handler of the object, and the snap hands
    // each drag on to the scroll view. Both last for this showing only.
    Engine::Object& view = scrollView->GetObject();
    ScrollSnap& added = view.AddComponent<ScrollSnap>();
    added.ShouldDistributePages = true;
    if (Engine::Button* right = MoveRightButton.Get()) added.NextButton = &right->GetObject();
    if (Engine::Button* left = MoveLeftButton.Get()) added.PrevButton = &left->GetObject();
    added.OnChange.AddListener(this, &CrossPromoCarousel::HandlePanelSnapped);
    snap = &added;
    Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(CrossPromoContent);
    scroll.SetViewport(CrossPromoViewport);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetInertia(false);
    // A single panel has nowhere to go, so its scroll view stays disabled.
    scroll.SetEnabled(several);
    scrollRect = &scroll;
  }

  isLastVideo = false;
  const int videoMode = RemoteConfigHelper::GetInt("CrossPromoVideoMode", 1);
  // The mode is tested first, so the counter stands still while videos are switched off. A showing
  // that is due spends its turn even if the leading campaign has no clip.
  if (videoMode > 0 && AdvanceVideoCounter()) {
    auto& model = CrossPromoCampaigns::Instance();
    CampaignPanel& first = campaignPanels.front();
    if (const auto clip = model.GetVideoCreative(first.Campaign); clip && CrossVideo) {
      const std::string videoID = CrossPromoCampaigns::CreateCreativeIdString("v", clip->Name());
      // Only mode 2 passes a pause script; in the other positive modes the clip plays straight
      // through.
      const PlayableData* script = videoMode == 2 ? CrossPromoCampaigns::TryGetPlayableData(clip->Name()) : nullptr;
      CrossVideo->GetObject().SetActive(true);
      CrossVideo->SetVideo(clip, videoID, first.ImageID, script);
      first.SetVideoID(videoID);
      isLastVideo = true;
    }
  }
  // Comes last so that listeners receive the first panel with its VideoID already set, and so that
  // the left arrow, switched on above when there are several panels, is hidden again on page 0.
  HandlePanelSnapped(0);
  return campaignPanels;
}

// Answers true once in every videoCounterMax calls and restarts the count at 1. With a maximum of
// 3 the counter starts at 3, so the calls give true (now 1), false (2), false (3), then true
// again.
bool CrossPromoCarousel::AdvanceVideoCounter() {
  if (videoCounter <= 0) return false;
  if (videoCounter < videoCounterMax) {
    ++videoCounter;
    return false;
  }
  videoCounter = 1;
  return true;
}

// Shares its counter with Show, so asking uses up a turn: with a maximum of 2, a true answer
// leaves the counter at 1 and the next Show gets no video. Init comes first because the counter is
// 0 until then.
bool CrossPromoCarousel::IsVideoAllowed() {
  Init();
  return RemoteConfigHelper::GetInt("CrossPromoVideoMode", 1) > 0 && AdvanceVideoCounter();
}

CampaignPanel CrossPromoCarousel::GenerateCampaignPanel(CrossCampaign campaign) {
  LogMessage(*this, "InitializingCampaignPanel: campaign={0}", Engine::EnumName(campaign));
  Engine::Transform* parent = CrossPromoContent ? CrossPromoContent.Get() : &GetTransform();
  Engine::Object& panel = Engine::SceneReader::ReadTemplate(CrossPromoPrefab, parent);
  panel.SetName("CrossPromotionCampaignPanel_" + Engine::EnumName(campaign));

  // Native mode shrinks the content to three quarters and turns the safe-area resizers off. The
  // other branch sets full scale and turns them on again, because Content belongs to the scene and
  // keeps its scale between showings.
  const bool native = RemoteConfigHelper::GetInt("CrossPromoNativeAdMode", 0) == 1;
  if (Engine::RectTransform* content = Content.Get())
    content->SetLocalScale(native ? Engine::Vector3(0.75F, 0.75F, 1) : Engine::Vector3(1));
  for (auto* resizer : panel.GetComponentsInChildren<ResizeBySafeAreaBottom>(true)) resizer->SetEnabled(!native);
  for (auto* resizer : panel.GetComponentsInChildren<ResizeBySafeAreaTop>(true)) resizer->SetEnabled(!native);

  panel.SetActive(true);
  auto& model = CrossPromoCampaigns::Instance();
  const std::optional<CreativeImage> image = model.GetInterstitialCreative(campaign);
  if (auto* picture = GetDeepChild<Engine::Image>(panel, "CampaignImage"); picture && image)
    picture->SetSprite(image->Sprite);

  if (Engine::Object* footer = GetDeepChild(panel, "ByKelvorinPanel"))
    footer->SetActive(RemoteConfigHelper::GetInt("CrossPromoFooter", 0) > 0);

  auto* select = GetDeepChild<Engine::Button>(panel, "SelectButton");
  if (select) {
    std::vector<Engine::Object*> backgrounds;
    CollectNamed(select->GetTransform(), ItemButtonBackgroundNames, backgrounds);
    for (Engine::Object* background : backgrounds) background->SetActive(false);
    // The index picks by position in the hierarchy, not by the order of ItemButtonBackgroundNames:
    // if the template holds BlueBtn ahead of RedBtn, 0 shows the blue one. An out-of-range setting
    // comes back as 0, which is still no valid position in an empty list, hence the check below.
    const int chosen = model.GetButtonBackgroundIndex(campaign, static_cast<int>(backgrounds.size()));
    if (!backgrounds.empty()) {
      Engine::Object& shown = *backgrounds[static_cast<std::size_t>(chosen)];
      shown.SetActive(true);
      if (auto* label = GetDeepChild<Engine::Text>(shown, "Text")) {
        label->SetLocalize(true);
        label->SetText(model.GetCampaignButtonText(campaign));
      }
    }
  }

  CampaignPanel record;
  record.Root = dynamic_cast<Engine::RectTransform*>(&panel.GetTransform());
  record.Name = panel.Name();
  record.Campaign = campaign;
  // Without an image the name is empty and the identifier is just "i-".
  record.ImageID = CrossPromoCampaigns::CreateCreativeIdString("i", image ? image->Name : "");
  record.CloseButton = GetDeepChild<Engine::Button>(panel, "CloseButton");
  record.SelectButton = select;
  return record;
}

void CrossPromoCarousel::HandlePanelSnapped(int index) {
  LogMessage(*this, "HandlingPanelSnapped: index={0}", index);
  // The index comes from the snap as well as from Show, so it is checked before it is used on the
  // list.
  if (index < 0 || index >= static_cast<int>(campaignPanels.size())) return;
  OnCampaignPanelShowing.Invoke(campaignPanels[static_cast<std::size_t>(index)]);
  const int count = static_cast<int>(campaignPanels.size());
  // An arrow shows only if a panel lies on its side. With three panels, page 0 has the right
  // arrow, page 1 both and page 2 the left.
  if (Engine::Button* left = MoveLeftButton.Get()) left->GetObject().SetActive(count > 1 && index > 0);
  if (Engine::Button* right = MoveRightButton.Get()) right->GetObject().SetActive(count > 1 && index != count - 1);
}

void CrossPromoCarousel::Close() {
  LogMessage(*this, "Closing");
  Kelvorin::AppQuality::SetFramerate(framerateTarget);
  // A video still playing goes with the carousel; left up, it would stand in front of the next one.
  if (CrossVideoController* video = CrossVideo.Get(); video && video->GetObject().ActiveSelf()) video->CloseVideo();
  GetObject().SetActive(false);
  for (const CampaignPanel& panel : campaignPanels)
    if (Engine::RectTransform* root = panel.Root.Get()) Engine::Object::Destroy(root->GetObject());
  // With the list empty, any further snap index fails the range check in HandlePanelSnapped.
  campaignPanels.clear();
  if (ScrollSnap* removed = snap.Get()) {
    // The arrows stay in the scene: they must not drive a snapping that is on
    // its way out.
    removed->Unhook();
    removed->OnChange.RemoveAllListeners();
    Engine::Object::Destroy(*removed);
  }
  snap = {};
  if (Engine::ScrollRect* scroll = scrollRect.Get()) Engine::Object::Destroy(*scroll);
  scrollRect = {};
}

}  // namespace Tessary
