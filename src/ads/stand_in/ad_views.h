#pragma once

#include <memory>

#include "ads/sdk/banner_view.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {
class Object;
}

namespace Tessary::AdStandIn {

class FullScreenShow;
class StandInBannerView;

/// The full-screen card of one show: a close button named "AdCloseButton" that works at once, an action button,
/// and on a rewarded card the countdown to its reward, on real time so that it runs while the game is paused.
class AdCard : public Engine::ComponentOf<AdCard> {
 public:
  /// Makes the card from its template, over everything else, and ties it to `show`.
  static Engine::Object& Make(const std::shared_ptr<FullScreenShow>& show, bool rewarded);

  /// Real seconds the card has been up.
  float SecondsShown() const { return shown_; }

 protected:
  void Update() override;

 private:
  void ShowCountdown();

  std::weak_ptr<FullScreenShow> show_;
  Engine::Handle<Engine::Text> countdown_;
  /// Grows from the left edge of its track as the reward nears.
  Engine::Handle<Engine::RectTransform> progress_;
  float shown_ = 0;
  bool rewarded_ = false;
  bool earned_ = false;
};

/// The banner strip of one banner view: over the game's interface at one edge, the full width, tappable.
class AdBannerStrip : public Engine::ComponentOf<AdBannerStrip> {
 public:
  /// Makes the strip from its template, inactive, `heightUnits` tall on its canvas.
  static Engine::Object& Make(const std::shared_ptr<StandInBannerView>& banner, AdSdk::AdPosition position,
                              float heightUnits);

 private:
  std::weak_ptr<StandInBannerView> banner_;
};

/// The sort orders of the ad canvases: the banner over the game's interface, a full-screen card over all, the loading
/// screen included.
inline constexpr int BannerSortingOrder = 950;
inline constexpr int FullScreenSortingOrder = 1100;

}  // namespace Tessary::AdStandIn
