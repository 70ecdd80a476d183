#pragma once

#include <functional>
#include <string>

#include "ads/ad_types.h"

namespace Tessary {

/// One ad network. The ad manager calls it on the main thread only.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  /// Reported as "network" and "ad_platform".
  virtual std::string GetName() = 0;
  /// The segment of the current ad of that kind; `General` when there is none.
  virtual AdSegment GetSegment(AdType type) = 0;
  /// The mediated network that served the current ad of that kind; "Unknown" when not known.
  virtual std::string GetMediatedNetwork(AdType type) = 0;
  /// An ad of that kind can be shown now. For `Banner` the call may start a banner load when none exists.
  virtual bool IsReady(AdType type) = 0;
  /// Shows the ad. For a full-screen kind `onComplete` runs exactly once with the outcome after the ad closed, and
  /// at once with `Failed` when the kind is not ready. A banner stays up until `Hide`; its `onComplete` runs only
  /// when it could not be shown.
  virtual void Show(AdType type, std::function<void(AdResult)> onComplete, std::function<void()> onClick) = 0;
  /// Upkeep every 5 s: drops and reloads stale ads.
  virtual void Refresh() = 0;
  /// Takes the banner off the screen; `logError` asks for an error log when there is no banner state.
  virtual void Hide(bool logError) = 0;
  /// The application pauses (true) or resumes (false).
  virtual void OnPause(bool pauseStatus) = 0;
  /// The banner view's height in screen pixels; 0 when there is none.
  virtual int BannerHeight() = 0;
  virtual void LoadBanner() = 0;
  /// Ends the full-screen ad of that kind now with `Finished`; its `onComplete` runs.
  virtual void ForceAdFinish(AdType type) = 0;
};

}  // namespace Tessary
