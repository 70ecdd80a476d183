#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/cross_promotion/cross_campaign.h"
#include "ads/cross_promotion/video_clip.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Texture;
}

namespace Tessary {

/// One shipped creative: its file name without the extension, the number its name carries, and what it shows.
template <class Asset>
struct Creative {
  std::string Name;
  int Id = 0;
  std::shared_ptr<Asset> Content;
};

/// A campaign's creatives, each kind sorted by name.
struct CampaignCreatives {
  std::vector<Creative<Engine::Texture>> Images;
  std::vector<Creative<Engine::Texture>> Icons;
  std::vector<Creative<Engine::Texture>> Banners;
  std::vector<Creative<VideoClip>> Videos;
};

/// A creative made ready to draw: the whole texture, pivot at the bottom left, and the texture's name.
struct CreativeImage {
  std::string Name;
  Engine::Sprite Sprite;
};

/// The model behind the carousel and the banner that advertise the maker's other games: which campaigns may show,
/// which one leads, their creatives, their links, and the reports of impressions and clicks to the attribution
/// service. Made on first use; main thread only.
class CrossPromoCampaigns {
 public:
  static constexpr std::string_view BannerCampaignSuffix = "banner";

  /// Package, store id and short name of every campaign.
  static const std::map<CrossCampaign, CrossCampaignRow> CrossCampaignInfo;
  /// Pause scripts of the videos, by video name.
  static inline std::map<std::string, PlayableData, std::less<>> PlayablesDict;

  /// The model, made on first use. A failure of the shipped content throws and leaves it unmade, so the next use
  /// tries again.
  static CrossPromoCampaigns& Instance();
  /// Forgets the model and the pause scripts; for tests.
  static void Reset();

  /// The numeric identifier a creative's name carries; none when it has no digits where they are looked for.
  static std::optional<int> CreativeIdOf(std::string_view name);
  /// The creatives' resource folder: "CrossPromotion\<campaign>\<kind>".
  static std::string FolderPath(CrossCampaign campaign, std::string_view kind);

  std::map<std::string, std::string> packageToShortCampaignName;
  std::map<CrossCampaign, CampaignCreatives> CrossCampaignsCreatives;
  std::set<CrossCampaign> MtrOnlyCampaigns;
  CrossCampaign CurrentCampaign = CrossCampaign::None;
  bool InterstitialCampaignForced = false;

  const std::string& InterstitialCampaignSuffix() const { return interstitialCampaignSuffix; }

  /// The campaigns that may be shown now, in table order.
  std::vector<CrossCampaign> GetAvailableCampaigns(bool isBanner);
  /// A weighted random choice of the leading campaign.
  CrossCampaign ChooseCampaign(bool isIcon);
  /// The carousel's order, the leading campaign first; empty when none may lead.
  std::vector<CrossCampaign> ChooseMainCampaignAndSort();
  void ForceInterstitialCampaign(CrossCampaign campaign, std::string suffix);

  /// The remote "CrossLink<campaign>", trimmed; the default link when not set. Empty switches the campaign off.
  std::string GetLink(CrossCampaign campaign) const;
  std::string GetLinkDefault(CrossCampaign campaign) const;
  std::string GetCrossPromoDefaultCampaignName(CrossCampaign campaign) const;

  /// Opens the campaign's link: through the attribution service for its own links, else in the system's browser
  /// with the campaign, ad group, image and video added to the query.
  /// False when nothing was opened: no link, or no connection (the no-internet notice shows).
  bool OpenCrossLink(CrossCampaign campaign, std::string_view campaignSuffix, std::string_view adGroupID,
                     std::string_view imageID, std::string_view videoID);
  /// `OpenCrossLink` from the carousel, then "CrossAdClicked".
  void OpenLink(CrossCampaign campaign, std::string_view imageID, std::string_view videoID);
  void OpenLinkFromVideo(std::string_view imageID, std::string_view videoID);
  /// Reports an impression or a click of an attribution link; false for any other link.
  bool RegisterCrossAdAttributionAction(std::string_view link, CrossAdAction action, std::string_view imageID,
                                        std::string_view videoID, std::string_view campaignSuffix);

  std::optional<CreativeImage> GetInterstitialCreative(CrossCampaign campaign);
  std::optional<CreativeImage> GetIconCreative(CrossCampaign campaign);
  std::optional<CreativeImage> GetBannerCreative(CrossCampaign campaign);
  std::shared_ptr<VideoClip> GetVideoCreative(CrossCampaign campaign);
  /// prefix + "-" + name, every blank turned into "-".
  static std::string CreateCreativeIdString(std::string_view prefix, std::string_view name);
  static const PlayableData* TryGetPlayableData(std::string_view name);

  std::string GetCampaignButtonText(CrossCampaign campaign) const;
  std::string GetCurrentCampaignButtonText() const { return GetCampaignButtonText(CurrentCampaign); }
  /// The remote button colour; 0 when out of range.
  int GetButtonBackgroundIndex(CrossCampaign campaign, int buttonCount) const;
  int GetCurrentButtonBackgroundIndex(int buttonCount) const {
    return GetButtonBackgroundIndex(CurrentCampaign, buttonCount);
  }

  bool IsCampaignHasImages(CrossCampaign campaign) const;
  bool IsCampaignHasBanners(CrossCampaign campaign) const;
  bool IsCampaignHasVideos(CrossCampaign campaign) const;
  /// Whether the campaign's game is on this device.
  bool IsPackageInstalledAndroid(CrossCampaign campaign) const;
  bool IsCampaignRelevant(CrossCampaign campaign) const;
  bool IsAppInstalled(CrossCampaign campaign) const { return IsPackageInstalledAndroid(campaign); }
  std::set<std::string> GetAllPackageNames() const;

 private:
  CrossPromoCampaigns();

  void RebuildMatureOnlySet();
  const CampaignCreatives* CreativesOf(CrossCampaign campaign) const;
  template <class Asset>
  const Creative<Asset>* GetCreative(CrossCampaign campaign, std::string_view suffix,
                                     const std::vector<Creative<Asset>>& creatives);
  std::optional<CreativeImage> ImageOf(const Creative<Engine::Texture>* creative) const;

  std::string interstitialCampaignSuffix;

  static inline std::unique_ptr<CrossPromoCampaigns> instance_;
};

}  // namespace Tessary
