#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/enum_names.h"

namespace Tessary {

/// The maker's games that one of them may advertise. `None` is no campaign.
enum class CrossCampaign { None = 0, Vandrel = 1, Trammit = 2, Tessary = 3, Quabble = 4, Orvindle = 5 };

/// What the attribution service is told about a campaign's creative.
enum class CrossAdAction { Impression = 0, Click = 1 };

/// What a tap does while a video stands at one of its pauses.
enum class PlayableAction { Continue = 0, OpenLink = 1 };

/// One pause of a video: the frame it stops at, what a tap then does, and where the hint finger points (one point:
/// a tap; two: a swipe from the first to the second). Points run 0 to 1 across the video from its top left.
struct PlayablePause {
  int frame = 0;
  PlayableAction action = PlayableAction::Continue;
  std::vector<std::pair<float, float>> points;
};

/// The pause script of one video, its pauses in playing order.
struct PlayableData {
  std::vector<PlayablePause> pauseData;

  /// Reads the script's JSON text; throws `FormatError` when it is not a script.
  static PlayableData Parse(const std::string& text);
};

/// A campaign's Android package, iOS store identifier and three-letter short name.
struct CrossCampaignRow {
  std::string Package;
  std::string StoreId;
  std::string ShortName;
};

/// Every campaign but `None`, in value order.
inline constexpr CrossCampaign AllCampaigns[] = {CrossCampaign::Vandrel, CrossCampaign::Trammit, CrossCampaign::Tessary,
                                                 CrossCampaign::Quabble, CrossCampaign::Orvindle};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::CrossCampaign> {
  using E = Tessary::CrossCampaign;
  static constexpr std::pair<E, const char*> Table[] = {{E::None, "None"},       {E::Vandrel, "Vandrel"},
                                                        {E::Trammit, "Trammit"}, {E::Tessary, "Tessary"},
                                                        {E::Quabble, "Quabble"}, {E::Orvindle, "Orvindle"}};
};

template <>
struct Engine::EnumNames<Tessary::CrossAdAction> {
  using E = Tessary::CrossAdAction;
  static constexpr std::pair<E, const char*> Table[] = {{E::Impression, "Impression"}, {E::Click, "Click"}};
};
