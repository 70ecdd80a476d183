#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/enum_names.h"
#include "foundation/core/date_time.h"

namespace Tessary {

/// The kinds of ad a network serves.
enum class AdType { Rewarded = 0, Interstitial = 1, Banner = 2, AppOpen = 3 };

/// How one shown ad ended. A rewarded ad closed before its reward was earned is `Skipped`; one that could not be
/// shown, or failed on screen, is `Failed`.
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

/// `First` marks a loaded ad of a kind that its network has not shown for the last two hours.
enum class AdSegment { General = 0, First = 1 };

/// The screen edge the banner ad sits at.
enum class BannerPosition { Top = 0, Bottom = 1 };

/// The state of one ad kind inside one network, made afresh for every load.
struct AdData {
  explicit AdData(AdType kind) : type(kind), initTime(Kelvorin::DateTime::UtcNow()) {}

  AdType type;
  /// Loaded and showable.
  bool isReady = false;
  /// Nothing sets it; kept for the record's shape.
  bool didClose = false;
  /// The ad has been put on screen.
  bool isVisible = false;
  /// When the load started: the ground of the load time, the expiry and the app-open age.
  Kelvorin::DateTime initTime;
  Kelvorin::DateTime showTime;
  AdSegment segment = AdSegment::General;
  /// The manager's completion of the ad on screen; run once, then cleared.
  std::function<void(AdResult)> resultCallback;
  /// Reserved; nothing sets it.
  std::function<void()> clickCallback;
  AdResult result = AdResult::Failed;
  /// The mediated network that served the ad.
  std::string mediatedNetwork = "Unknown";

  void SetVisible() {
    showTime = Kelvorin::DateTime::UtcNow();
    isVisible = true;
  }
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::AdType> {
  using E = Tessary::AdType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Rewarded, "Rewarded"}, {E::Interstitial, "Interstitial"}, {E::Banner, "Banner"}, {E::AppOpen, "AppOpen"}};
};

template <>
struct Engine::EnumNames<Tessary::AdResult> {
  using E = Tessary::AdResult;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Failed, "Failed"}, {E::Skipped, "Skipped"}, {E::Finished, "Finished"}};
};

template <>
struct Engine::EnumNames<Tessary::AdSegment> {
  using E = Tessary::AdSegment;
  static constexpr std::pair<E, const char*> Table[] = {{E::General, "General"}, {E::First, "First"}};
};

template <>
struct Engine::EnumNames<Tessary::BannerPosition> {
  using E = Tessary::BannerPosition;
  static constexpr std::pair<E, const char*> Table[] = {{E::Top, "Top"}, {E::Bottom, "Bottom"}};
};
