/*
 * Holds the campaign catalogue: it loads each campaign's pictures, videos and pause scripts,
 * decides which campaigns may be shown and in what order, and opens or reports their links.
 * Everything hangs on one lazily built instance whose constructor loads all content and throws on
 * badly named or incomplete folders. Remote config is read at each call, so ratios, links and
 * creative choices can change while the game runs. The last chosen or forced campaign and its
 * suffix are remembered, and later clicks and impressions of the interstitial use them.
 */
#include "ads/cross_promotion/cross_promo_campaigns.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "ads/application_ads_helper.h"
#include "ads/cross_promotion/cross_promo_carousel.h"
#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "foundation/core/text.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_random.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/clients/attribution_client.h"
#include "services/device/device_stand_in.h"
#include "services/gate/legacy/gate_panel.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "services/tracking/tracking_manager.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

constexpr std::string_view AttributionPrefix = "attribution:";
/// Links of the click tracker that attribution links replaced; none may ship any more.
constexpr std::string_view RetiredTrackerPrefix = "tracker:";

std::string NameOf(CrossCampaign campaign) { return Engine::EnumName(campaign); }

// Null while no ad policy is set, so each caller here checks the result.
ApplicationAdsHelper* Policy() { return AdManager::Helper.Get(); }

// Goes through the policy when there is one and otherwise straight to analytics, so a line logged
// before a policy exists is still sent.
void CrashLine(std::string_view line) {
  if (ApplicationAdsHelper* policy = Policy())
    policy->SendToCrashAnalyticsLog(line);
  else
    Kelvorin::SDK::KelvorinAnalytics::SendCrashLog(line);
}

// Without a policy the event is dropped; unlike the crash and exception helpers, this one has no
// second route.
void SendEvent(std::string_view name, Services::AnalyticsData data) {
  if (ApplicationAdsHelper* policy = Policy()) policy->SendAnalyticsEvent(name, &data, false, std::nullopt);
}

void LogPolicyException(const std::string& message, const std::exception& error) {
  if (ApplicationAdsHelper* policy = Policy())
    policy->LogException(message, &error, nullptr);
  else
    Platform::Log::Error(message + ": " + error.what());
}

// Asks the ad manager when it exists, and otherwise reads the device's reachability, where
// anything but "NotReachable" counts as online.
bool IsOnline() {
  if (AdManager* manager = AdManager::Instance()) return manager->IsInternetReachable();
  return Services::DeviceStandIn::Instance().NetworkReachability() != "NotReachable";
}

/// The resource path of a folder or file named with backslashes between its parts.
std::string ResourcePath(std::string_view joined) { return Kelvorin::ReplaceAll(joined, "\\", "/"); }

// Cuts at the last dot only: "04-sky.v2.png" becomes "04-sky.v2". A name whose only dot is its
// first character is kept whole.
std::string StemOf(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

// Loads a folder's files as creatives, each with the number found in its name. A file without a
// number, or with one already used in the folder, throws, because remote config picks creatives by
// that number and it has to be unique. Numbers are compared as integers, so "4-a" and "04-b"
// collide.
template <class Asset>
std::vector<Creative<Asset>> LoadFolder(const std::string& folder) {
  std::vector<Creative<Asset>> creatives;
  const std::string path = ResourcePath(folder);
  for (const std::string& file : Engine::Assets::ListFiles(path)) {
    const std::string name = StemOf(file);
    const std::optional<int> id = CrossPromoCampaigns::CreativeIdOf(name);
    if (!id)
      throw Engine::FormatError(fmt::format(
          "Invalid creative file name: {}\\{}. Expecting unique numeric prefix, e.g. '04-create-desc'", folder, name));
    for (const auto& earlier : creatives)
      if (earlier.Id == *id)
        throw Engine::FormatError(fmt::format("Duplicate prefix value found ({0}) for creative: {1}", *id, name));
    creatives.push_back({name, *id, Engine::Assets::Load<Asset>(fmt::format("{}/{}", path, file))});
  }
  // Plain text order, so "10-a" comes before "2-a". The first entry matters: GetCreative falls
  // back to it.
  std::ranges::sort(creatives, {}, &Creative<Asset>::Name);
  return creatives;
}

/// A uniform draw in [0, total], both ends included.
float DrawUpTo(float total) {
  // Dropping 11 of the 64 bits leaves 53, which a double holds exactly. Dividing by the largest
  // such value, 2^53 - 1, makes both 0 and the full total reachable.
  const std::uint64_t bits = Engine::Time::Random().NextBits() >> 11;
  return static_cast<float>(static_cast<double>(bits) / static_cast<double>((std::uint64_t{1} << 53) - 1) * total);
}

// Ignores case, so "vandrel" finds Vandrel. "None" is not found, because AllCampaigns leaves it
// out.
std::optional<CrossCampaign> CampaignNamed(std::string_view text) {
  for (const CrossCampaign campaign : AllCampaigns) {
    const std::string name = NameOf(campaign);
    if (std::ranges::equal(name, text, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return campaign;
  }
  return std::nullopt;
}

std::string ShortNameOf(CrossCampaign campaign) {
  const auto row = CrossPromoCampaigns::CrossCampaignInfo.find(campaign);
  return row == CrossPromoCampaigns::CrossCampaignInfo.end() ? "" : row->second.ShortName;
}

}  // namespace

// Every campaign in AllCampaigns needs a row here, or the constructor throws. Store id and package
// go into the default link, and the short name into its campaign name.
const std::map<CrossCampaign, CrossCampaignRow> CrossPromoCampaigns::CrossCampaignInfo = {
    {CrossCampaign::Vandrel, {"com.kelvorin.vandrel", "id6447125830", "vdr"}},
    {CrossCampaign::Trammit, {"com.kelvorin.trammit", "id6450218374", "trm"}},
    // This game's own row carries this game's package name: that leaves the own campaign without creatives.
    {CrossCampaign::Tessary, {"app.tessary.painting", "id6443172519", "tsy"}},
    {CrossCampaign::Quabble, {"com.kelvorin.quabble", "id6452973106", "qbl"}},
    {CrossCampaign::Orvindle, {"com.kelvorin.orvindle", "id6458301942", "orv"}},
};

// If the constructor throws, instance_ stays empty and the next call tries the whole load again.
CrossPromoCampaigns& CrossPromoCampaigns::Instance() {
  if (!instance_) instance_.reset(new CrossPromoCampaigns());
  return *instance_;
}

// The scripts are static and outlive the instance, so they must be cleared too: the constructor
// starts from a copy of them and would reject the same video names as duplicates. Pointers from
// TryGetPlayableData end here.
void CrossPromoCampaigns::Reset() {
  instance_.reset();
  PlayablesDict.clear();
}

// Splits the name at "-" and "_" and returns the first piece's number that can be read, preferring
// digits at the end of a piece to digits at its start. "04-create-desc" gives 4, "sky12-b" gives
// 12, "3d_run7" gives 3 and "12a34" gives 34. Digits in the middle of a piece, as in "a5b", do not
// count.
std::optional<int> CrossPromoCampaigns::CreativeIdOf(std::string_view name) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("-_", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view piece = name.substr(start, end - start);
    // After the last piece this is size + 1, which ends the loop. Empty pieces, from doubled or
    // trailing separators, are skipped below.
    start = end + 1;
    if (piece.empty()) continue;
    std::string_view digits;
    if (isDigit(piece.back())) {
      std::size_t first = piece.size();
      while (first > 0 && isDigit(piece[first - 1])) --first;
      digits = piece.substr(first);
    } else if (isDigit(piece.front())) {
      std::size_t last = 0;
      while (last < piece.size() && isDigit(piece[last])) ++last;
      digits = piece.substr(0, last);
    }
    if (digits.empty()) continue;
    // Digits that do not fit an int do not end the search; the next piece gets its turn.
    if (const auto parsed = Kelvorin::ParseInt32(digits)) return parsed.Value;
  }
  return std::nullopt;
}

// Parts are joined with backslashes, as in the error messages; ResourcePath has to turn them into
// slashes before the path is used to reach assets.
std::string CrossPromoCampaigns::FolderPath(CrossCampaign campaign, std::string_view kind) {
  return "CrossPromotion\\" + NameOf(campaign) + "\\" + std::string(kind);
}

// Checks that every campaign has a row before loading anything, then loads the campaigns one by
// one. Content errors leave as exceptions; only an unreadable pause script is tolerated.
CrossPromoCampaigns::CrossPromoCampaigns() {
  for (const CrossCampaign campaign : AllCampaigns) {
    const auto row = CrossCampaignInfo.find(campaign);
    if (row == CrossCampaignInfo.end())
      throw Engine::InvalidOperationError(fmt::format(
          "Missing CrossCampaignInfo for CrossCampaign {0}. see instructions in README file", NameOf(campaign)));
    packageToShortCampaignName[row->second.Package] = row->second.ShortName;
  }
  const std::string ownPackage = Policy() ? Policy()->PackageName() : "";
  // Scripts go in only once the whole content has loaded, so that a failed attempt leaves nothing behind.
  std::map<std::string, PlayableData, std::less<>> scripts = PlayablesDict;
  for (const CrossCampaign campaign : AllCampaigns) {
    // A skipped campaign gets no entry at all, so CreativesOf returns null for it and
    // GetAvailableCampaigns never lists it.
    if (CrossCampaignInfo.at(campaign).Package == ownPackage) continue;
    CampaignCreatives creatives{
        .Images = LoadFolder<Engine::Texture>(FolderPath(campaign, "Images")),
        .Icons = LoadFolder<Engine::Texture>(FolderPath(campaign, "Icons")),
        .Banners = LoadFolder<Engine::Texture>(FolderPath(campaign, "Banners")),
        .Videos = LoadFolder<VideoClip>(FolderPath(campaign, "Videos")),
    };
    for (const auto& video : creatives.Videos) {
      // The script shares its video's name: for Vandrel's video "07-run" it is
      // CrossPromotion/Vandrel/Jsons/07-run.json.
      const std::string script = ResourcePath(FolderPath(campaign, "Jsons") + "\\" + video.Name) + ".json";
      std::optional<PlayableData> data;
      // A missing or broken script costs only the pauses: the video stays loaded, and
      // TryGetPlayableData returns null for it.
      try {
        if (Engine::Assets::Exists(script)) data = PlayableData::Parse(Engine::Assets::ReadText(script));
      } catch (const std::exception& error) {
        Platform::Log::Warning("Unreadable pause script " + script + ": " + error.what());
      }
      if (!data) continue;
      // Scripts are keyed by video name alone, across all campaigns, so two campaigns cannot both
      // have a script for "01-run". Videos without scripts may share a name.
      if (scripts.contains(video.Name))
        throw Engine::InvalidOperationError("Duplicate pause script for video: " + video.Name);
      scripts.emplace(video.Name, std::move(*data));
    }
    // Interstitial availability is judged by images alone, so videos or icons without an image
    // could never be offered. A campaign with only banners is allowed.
    if ((!creatives.Videos.empty() || !creatives.Icons.empty()) && creatives.Images.empty())
      throw Engine::InvalidOperationError(fmt::format("Must put Images for {0} campaign", NameOf(campaign)));
    CrossCampaignsCreatives.emplace(campaign, std::move(creatives));
  }
  PlayablesDict = std::move(scripts);
}

// Reads a comma-separated list of names. From "Vandrel, quabble,,Foo" it takes Vandrel and
// Quabble, skips the empty piece and logs Foo as an error without giving up the rest.
// ChooseCampaign calls this before it filters, so a changed remote value takes effect at the next
// choice.
void CrossPromoCampaigns::RebuildMatureOnlySet() {
  MtrOnlyCampaigns.clear();
  const std::string text = RemoteConfigHelper::GetString("CrossPromoMtrOnlyCampaigns", "");
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view piece = Kelvorin::TrimWhitespace(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (piece.empty()) continue;
    if (const auto campaign = CampaignNamed(piece))
      MtrOnlyCampaigns.insert(*campaign);
    else
      Platform::Log::Error("Error parsing CrossPromoMtrOnlyCampaign: '" + std::string(piece) + "'");
  }
}

// Filters the campaigns and keeps them in value order. Banners need a banner picture, everything
// else an image, and both need a link that is not empty.
std::vector<CrossCampaign> CrossPromoCampaigns::GetAvailableCampaigns(bool isBanner) {
  const bool showAfterClick = RemoteConfigHelper::GetBool("CrossPromoShowAfterClick", true);
  std::vector<CrossCampaign> available;
  for (const CrossCampaign campaign : AllCampaigns) {
    if (!(isBanner ? IsCampaignHasBanners(campaign) : IsCampaignHasImages(campaign))) continue;
    if (GetLink(campaign).empty()) continue;
    // Tests that the key exists, not its value; CrossPromoAds writes it on a carousel click.
    if (!showAfterClick && KelvorinPrefs::Contains("CrossPromo" + NameOf(campaign) + "Clicked")) continue;
    if (MtrOnlyCampaigns.contains(campaign) && !GatePanel::IsSenior()) continue;
    available.push_back(campaign);
  }
  return available;
}

// Makes a random choice weighted by each campaign's remote ratio. Returns None when nothing is
// available or every weight is 0.
CrossCampaign CrossPromoCampaigns::ChooseCampaign(bool isIcon) {
  RebuildMatureOnlySet();
  const int mode = RemoteConfigHelper::GetInt("CrossPromoBlockInstalledMode", 1);
  const std::vector<CrossCampaign> available = GetAvailableCampaigns(false);
  std::vector<float> weights, running;
  float total = 0;
  for (const CrossCampaign campaign : available) {
    float weight = 0;
    // In mode 1 an installed game gets weight 0, so it cannot lead, though it stays in the
    // available list. Otherwise the ratio defaults to 1, and a negative one counts as 0.
    if ((!GatePanel::IsSenior() && MtrOnlyCampaigns.contains(campaign)) ||
        (mode == 1 && (campaign == CrossCampaign::None || IsPackageInstalledAndroid(campaign))))
      weight = 0;
    else
      weight = std::max(0.0F, RemoteConfigHelper::GetFloat("CrossPromo" + NameOf(campaign) + "Ratio", 1));
    total += weight;
    weights.push_back(weight);
    running.push_back(total);
  }
  if (total <= 0) return CrossCampaign::None;

  // The draw falls into one campaign's share of the running totals. Weights 1, 0 and 3 give totals
  // 1, 1 and 4: a draw of 0.5 picks the first, 2.5 the third, and the second cannot be picked. The
  // last total equals the upper end of the draw, so some campaign is always reached.
  const float r = DrawUpTo(total);
  CrossCampaign choice = CrossCampaign::None;
  for (std::size_t i = 0; i < available.size(); ++i) {
    // A campaign of no weight never leads, also when the draw lands on 0 before anything has been added.
    if (weights[i] > 0 && running[i] >= r) {
      choice = available[i];
      break;
    }
  }
  if (isIcon) return choice;
  if (std::ranges::find(available, choice) != available.end()) return choice;
  if (available.empty()) {
    Platform::Log::Error(fmt::format("No available campaigns. Using campaign {0}", NameOf(choice)));
    return choice;
  }
  return available.front();
}

// Returns the lead campaign followed by the other available ones in value order. With Quabble
// leading and Vandrel and Trammit also available, the result is Quabble, Vandrel, Trammit. An
// empty result means that no lead could be chosen.
std::vector<CrossCampaign> CrossPromoCampaigns::ChooseMainCampaignAndSort() {
  std::vector<CrossCampaign> order;
  // A forced campaign leads one call without being checked for availability or weight, and keeps
  // the suffix it was forced with.
  if (InterstitialCampaignForced) {
    order.push_back(CurrentCampaign);
    InterstitialCampaignForced = false;
  } else {
    const CrossCampaign lead = ChooseCampaign(false);
    if (lead == CrossCampaign::None) return {};
    order.push_back(lead);
    CurrentCampaign = lead;
    // A suffix belongs to a forced campaign, so it must not carry over to the reports of an
    // ordinary choice.
    interstitialCampaignSuffix.clear();
  }
  // Campaigns of weight 0, such as installed games, can still follow the lead; the weight only
  // decides who comes first.
  for (const CrossCampaign campaign : GetAvailableCampaigns(false))
    if (std::ranges::find(order, campaign) == order.end()) order.push_back(campaign);
  return order;
}

void CrossPromoCampaigns::ForceInterstitialCampaign(CrossCampaign campaign, std::string suffix) {
  CurrentCampaign = campaign;
  interstitialCampaignSuffix = std::move(suffix);
  InterstitialCampaignForced = true;
}

// A remote value of nothing but spaces trims to an empty link, which takes the campaign out of
// GetAvailableCampaigns.
std::string CrossPromoCampaigns::GetLink(CrossCampaign campaign) const {
  return std::string(Kelvorin::TrimWhitespace(
      RemoteConfigHelper::GetString("CrossLink" + NameOf(campaign), GetLinkDefault(campaign))));
}

// Builds prefix, store id, package and campaign name, parted by colons. For Vandrel:
// attribution:id6447125830:com.kelvorin.vandrel:cross-tsy2vdr. RegisterCrossAdAttributionAction
// takes the link apart by position, so the order must stay the same in both.
std::string CrossPromoCampaigns::GetLinkDefault(CrossCampaign campaign) const {
  const auto row = CrossCampaignInfo.find(campaign);
  if (row == CrossCampaignInfo.end()) return "";
  return std::string(AttributionPrefix) + row->second.StoreId + ":" + row->second.Package + ":" +
         GetCrossPromoDefaultCampaignName(campaign);
}

std::string CrossPromoCampaigns::GetCrossPromoDefaultCampaignName(CrossCampaign campaign) const {
  return "cross-" + ShortNameOf(CrossCampaign::Tessary) + "2" + ShortNameOf(campaign);
}

// Returns false when there is no link or no connection. True means the link was handed on: a
// browser that refuses, or an attribution call that fails, is logged and still gives true.
bool CrossPromoCampaigns::OpenCrossLink(CrossCampaign campaign, std::string_view campaignSuffix,
                                        std::string_view adGroupID, std::string_view imageID,
                                        std::string_view videoID) {
  CrashLine(fmt::format("Opening {0} link", NameOf(campaign)));
  const std::string link = GetLink(campaign);
  if (link.empty()) return false;
  if (!IsOnline()) {
    if (ApplicationAdsHelper* policy = Policy()) policy->ShowNotificationNoInternet();
    return false;
  }
  // Attribution links go to the attribution service, which opens the store; any other link except
  // a retired one is opened as a web address.
  if (link.starts_with(AttributionPrefix)) {
    RegisterCrossAdAttributionAction(link, CrossAdAction::Click, imageID, videoID, campaignSuffix);
  } else if (link.starts_with(RetiredTrackerPrefix)) {
    throw Engine::InvalidOperationError("tracker links are no longer served: campaign=" + NameOf(campaign));
  } else {
    // The added parts begin with "&", so a plain link has to bring its own "?" part. Empty ids are
    // left out, while the campaign part is always added.
    std::string url = link + "&campaign=" + std::string(campaignSuffix);
    if (!adGroupID.empty()) url += "&adgroup=" + std::string(adGroupID);
    if (!imageID.empty()) url += "&image=" + std::string(imageID);
    if (!videoID.empty()) url += "&video=" + std::string(videoID);
    Platform::Log::Info("Opening cross link: " + url);
    // Remote text: the opener takes it as one argument, and refuses anything that is not a plain address.
    if (!Platform::Desktop::OpenUrl(url)) Platform::Log::Warning("The browser did not take the cross link: " + url);
  }
  SendEvent("Open" + NameOf(campaign) + "Link", {});
  return true;
}

// Adds a CrossAdClicked event to the link's own event, but only when OpenCrossLink reports
// success, so an offline tap is not counted. The ad group "0" appears only in plain web links, as
// attribution links do not carry it.
void CrossPromoCampaigns::OpenLink(CrossCampaign campaign, std::string_view imageID, std::string_view videoID) {
  if (!OpenCrossLink(campaign, interstitialCampaignSuffix, "0", imageID, videoID)) return;
  SendEvent("CrossAdClicked", {{"App", NameOf(campaign)},
                               {"ImageId", std::string(imageID)},
                               {"VideoId", std::string(videoID)},
                               {"AdFormat", CrossPromoCarousel::IsLastVideo() ? "Video" : "Image"}});
}

// Takes no campaign from the caller: it opens the one that was last chosen as lead or forced.
void CrossPromoCampaigns::OpenLinkFromVideo(std::string_view imageID, std::string_view videoID) {
  OpenLink(CurrentCampaign, imageID, videoID);
}

// Reports an impression, or reports a click and opens the store. False means only that the link is
// not an attribution link; a failed report is logged and still gives true.
bool CrossPromoCampaigns::RegisterCrossAdAttributionAction(std::string_view link, CrossAdAction action,
                                                           std::string_view imageID, std::string_view videoID,
                                                           std::string_view campaignSuffix) {
  if (!link.starts_with(AttributionPrefix)) return false;
  // The prefix holds one colon and the padding adds three, so there are at least five pieces and
  // the indexes 2 and 3 below always exist. "attribution:id1" yields empty text for both.
  const std::string padded = std::string(link) + ":::";
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = padded.find(':', start);
    pieces.push_back(padded.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The third piece is the package name; the store id in the second is not used here.
  const std::string& appId = pieces[2];
  std::string campaignName = pieces[3];
  // The name "cross-tsy2vdr" with the suffix "x" becomes "cross-tsy2vdr-x".
  if (!campaignSuffix.empty()) campaignName += "-" + std::string(campaignSuffix);
  const Services::AttributionValues parameters = {
      {std::string(Services::AttributionClient::ParameterAd), std::string(imageID)},
      {std::string(Services::AttributionClient::ParameterAdSet), std::string(videoID)}};
  Platform::Log::Info(
      fmt::format("Cross promotion attribution: action={0}, app={1}, campaign={2}, image={3}, video={4}",
                  Engine::EnumName(action), appId, campaignName, imageID, videoID));
  // Failures stop here, so a problem in the attribution service does not break a tap or a panel
  // coming into view.
  try {
    Services::AttributionClient& client = Services::ServiceHub::Current().Attribution();
    if (action == CrossAdAction::Click) {
      // Only clicks need the tracking manager. This throw is caught just below and ends up in the
      // log.
      if (!Kelvorin::SDK::Tracking::TrackingManager::Instance())
        throw Engine::NullError("expected object of TrackingManager but entry was null");
      client.AttributeAndOpenStore(appId, campaignName, parameters);
    } else {
      client.RecordCrossPromoteImpression(appId, campaignName, parameters);
    }
  } catch (const std::exception& error) {
    LogPolicyException("Cross promotion attribution failed: action=" + Engine::EnumName(action), error);
  }
  return true;
}

template <class Asset>
const Creative<Asset>* CrossPromoCampaigns::GetCreative(CrossCampaign campaign, std::string_view suffix,
                                                        const std::vector<Creative<Asset>>& creatives) {
  // The only case that returns null. Otherwise the pointer leads into the given list and is valid
  // as long as that list.
  if (creatives.empty()) return nullptr;
  const std::string conf = RemoteConfigHelper::GetString("CrossPromo" + NameOf(campaign) + std::string(suffix), "0,1");
  try {
    // Picks one id at random from a list such as "0,1" and looks for the creative with that
    // number. If the folder holds only 4 and 7, nothing matches and the first creative by name is
    // used, as it is after an unreadable list.
    const int id = GameUtils::GetRandomIntFromCSV(conf);
    for (const auto& creative : creatives)
      if (creative.Id == id) return &creative;
  } catch (const std::exception& error) {
    const std::string line = fmt::format(
        "Error in CrossPromoIAds.LoadSprite: suffix: {0}, index: {1}, conf: '{2}', "
        "textures: {3}",
        suffix, 0, conf, creatives.size());
    CrashLine(line);
    Platform::Log::Warning(line);
    LogPolicyException("Unable to load Cross Promo image (" + std::string(error.what()) + ")", error);
  }
  return &creatives.front();
}

// Null for None and for a campaign skipped at load; the getters below turn that into an empty
// result.
const CampaignCreatives* CrossPromoCampaigns::CreativesOf(CrossCampaign campaign) const {
  const auto found = CrossCampaignsCreatives.find(campaign);
  return found == CrossCampaignsCreatives.end() ? nullptr : &found->second;
}

std::optional<CreativeImage> CrossPromoCampaigns::ImageOf(const Creative<Engine::Texture>* creative) const {
  if (!creative) return std::nullopt;
  CreativeImage image{.Name = creative->Name};
  // A creative whose texture is missing still returns its name, with the sprite left at its
  // default.
  if (creative->Content) {
    image.Sprite = Engine::Sprite::Whole(creative->Content);
    image.Sprite.Pivot = {0, 0};
  }
  return image;
}

// Each call draws anew, so two calls may give different pictures. A caller has to keep the result
// to report the same image it shows.
std::optional<CreativeImage> CrossPromoCampaigns::GetInterstitialCreative(CrossCampaign campaign) {
  const CampaignCreatives* creatives = CreativesOf(campaign);
  return creatives ? ImageOf(GetCreative(campaign, "Creatives", creatives->Images)) : std::nullopt;
}

std::optional<CreativeImage> CrossPromoCampaigns::GetIconCreative(CrossCampaign campaign) {
  const CampaignCreatives* creatives = CreativesOf(campaign);
  return creatives ? ImageOf(GetCreative(campaign, "IconCreatives", creatives->Icons)) : std::nullopt;
}

std::optional<CreativeImage> CrossPromoCampaigns::GetBannerCreative(CrossCampaign campaign) {
  const CampaignCreatives* creatives = CreativesOf(campaign);
  return creatives ? ImageOf(GetCreative(campaign, "BannerCreatives", creatives->Banners)) : std::nullopt;
}

// Null when the campaign has no videos. The shared pointer keeps the clip alive even after Reset.
std::shared_ptr<VideoClip> CrossPromoCampaigns::GetVideoCreative(CrossCampaign campaign) {
  const CampaignCreatives* creatives = CreativesOf(campaign);
  if (!creatives) return nullptr;
  const Creative<VideoClip>* video = GetCreative(campaign, "VideoCreatives", creatives->Videos);
  return video ? video->Content : nullptr;
}

// Only spaces are replaced: "b" and "04 blue sky" give "b-04-blue-sky".
std::string CrossPromoCampaigns::CreateCreativeIdString(std::string_view prefix, std::string_view name) {
  std::string id = std::string(prefix) + "-" + std::string(name);
  std::ranges::replace(id, ' ', '-');
  return id;
}

// Returns null for a video without a script. The pointer leads into the static map.
const PlayableData* CrossPromoCampaigns::TryGetPlayableData(std::string_view name) {
  const auto found = PlayablesDict.find(name);
  return found == PlayablesDict.end() ? nullptr : &found->second;
}

std::string CrossPromoCampaigns::GetCampaignButtonText(CrossCampaign campaign) const {
  return RemoteConfigHelper::GetString("CrossPromo" + NameOf(campaign) + "ButtonText", "DOWNLOAD NOW");
}

int CrossPromoCampaigns::GetButtonBackgroundIndex(CrossCampaign campaign, int buttonCount) const {
  const int index = RemoteConfigHelper::GetInt("CrossPromo" + NameOf(campaign) + "ButtonColor", 2);
  // An index outside the available buttons becomes 0: the default of 2 with only two buttons gives
  // 0.
  return index >= 0 && index < buttonCount ? index : 0;
}

bool CrossPromoCampaigns::IsCampaignHasImages(CrossCampaign campaign) const {
  const CampaignCreatives* creatives = CreativesOf(campaign);
  return creatives && !creatives->Images.empty();
}

bool CrossPromoCampaigns::IsCampaignHasBanners(CrossCampaign campaign) const {
  const CampaignCreatives* creatives = CreativesOf(campaign);
  return creatives && !creatives->Banners.empty();
}

bool CrossPromoCampaigns::IsCampaignHasVideos(CrossCampaign campaign) const {
  const CampaignCreatives* creatives = CreativesOf(campaign);
  return creatives && !creatives->Videos.empty();
}

// Fetches the device's whole package list on each call. A campaign without a row counts as not
// installed.
bool CrossPromoCampaigns::IsPackageInstalledAndroid(CrossCampaign campaign) const {
  const auto row = CrossCampaignInfo.find(campaign);
  if (row == CrossCampaignInfo.end()) return false;
  const std::vector<std::string> installed = Kelvorin::DeviceServices::Current().InstalledPackages();
  return std::ranges::find(installed, row->second.Package) != installed.end();
}

bool CrossPromoCampaigns::IsCampaignRelevant(CrossCampaign campaign) const {
  return campaign != CrossCampaign::None && !IsPackageInstalledAndroid(campaign);
}

// Includes this game's own package, since its row is in the table too.
std::set<std::string> CrossPromoCampaigns::GetAllPackageNames() const {
  std::set<std::string> packages;
  for (const auto& [campaign, row] : CrossCampaignInfo) packages.insert(row.Package);
  return packages;
}

// Each entry needs a frame; a missing action means Continue, and missing points mean none. An
// example entry is {"frame": 30, "action": 1, "points": [{"x": 0.5, "y": 0.5}]}.
PlayableData PlayableData::Parse(const std::string& text) {
  // With exceptions turned off, broken text yields a discarded value, which the next check reports
  // together with a wrong shape. That check also has to precede the lookups, since reading a
  // missing key from a constant object is undefined.
  const Engine::Json json = Engine::Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("pauseData") || !json["pauseData"].is_array())
    throw Engine::FormatError("pause script is not an object with a pauseData array");
  PlayableData data;
  try {
    for (const auto& entry : json["pauseData"]) {
      PlayablePause pause;
      pause.frame = entry.at("frame").get<int>();
      const int action = entry.value("action", 0);
      // Checked before the cast, so that no other number becomes a PlayableAction.
      if (action != 0 && action != 1) throw Engine::FormatError("pause action is neither 0 nor 1");
      pause.action = static_cast<PlayableAction>(action);
      for (const auto& point : entry.value("points", Engine::Json::array()))
        pause.points.emplace_back(point.at("x").get<float>(), point.at("y").get<float>());
      data.pauseData.push_back(std::move(pause));
    }
  } catch (const Engine::Json::exception& error) {
    throw Engine::FormatError(std::string("pause script entry is malformed: ") + error.what());
  }
  return data;
}

}  // namespace Tessary
