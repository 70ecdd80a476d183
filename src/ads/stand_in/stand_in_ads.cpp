/*
 * Carries full-screen ads and banners through showing, clicking, paying and closing, writing
 * journal entries and calling the listener's callbacks on the way. `StandInFullScreenState` admits
 * one show per ad and hands it to a `FullScreenShow`, which makes the card and shares one pause
 * count with other shows. Answers to a show or a load are handed to `AnswerLater`. An ad may end
 * before its answer comes, so the answers for an opened card and for a banner load hold weak
 * pointers and check the state again.
 */
#include "ads/stand_in/stand_in_ads.h"

#include <cmath>

#include "ads/stand_in/ad_sdk_stand_in.h"
#include "ads/stand_in/ad_views.h"
#include "engine/app/application.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/log.h"
#include "services/config/services_config.h"

namespace Tessary::AdStandIn {
namespace {

/// The adapters that take turns serving the stand-in's ads, as a mediation would.
std::string NextAdapter() {
  static constexpr const char* adapters[] = {"MeadowAdapter", "HarborAdapter", "LanternAdapter", "QuillAdapter",
                                             "PineAdapter"};
  // Full-screen ads and banners share this counter, which moves on once per ad object made, not
  // per load. The sixth object gets the first adapter again.
  static int next = 0;
  const char* adapter = adapters[next];
  next = (next + 1) % static_cast<int>(std::size(adapters));
  return adapter;
}

/// A full-screen ad pauses the application as a phone's would, once however many are up.
int pausingShows = 0;

void SetApplicationPaused(bool paused) {
  if (Engine::Application* application = Engine::Application::Current()) {
    paused ? application->Pause() : application->Resume();
  } else {
    Engine::SceneManager::BroadcastPause(paused);
  }
}

void ReportPaid(const std::string& kind, const std::string& unit,
                const std::function<void(const AdSdk::AdValue&)>& paid) {
  const std::int64_t micros = Settings().ValueMicros;
  // A value of zero or less turns pay off: neither the journal nor the callback hears of it.
  if (micros <= 0) return;
  WriteJournal("paid", kind,
               {{"unit", unit}, {"valueMicros", micros}, {"currency", std::string(AdSdkStandIn::Currency)}});
  if (paid) paid({micros, std::string(AdSdkStandIn::Currency)});
}

}  // namespace

FullScreenShow::FullScreenShow(std::string kind, std::string unit, AdSdk::FullScreenCallbacks callbacks,
                               std::function<void(const AdSdk::Reward&)> onReward)
    : kind_(std::move(kind)),
      unit_(std::move(unit)),
      callbacks_(std::move(callbacks)),
      onReward_(std::move(onReward)) {}

// Covers a show let go while its card is up: the view goes and the pause count is given back, with
// no callback.
FullScreenShow::~FullScreenShow() { End(); }

Engine::Object* FullScreenShow::View() const { return view_.Get(); }

// Needs a `shared_ptr` owner already, as `shared_from_this` throws without one, so this cannot run
// from the constructor.
void FullScreenShow::Start() {
  WriteJournal("show", kind_, {{"unit", unit_}});
  std::string failure;
  if (Settings().ShowFails) {
    failure = "The ad failed to show.";
  } else {
    try {
      view_ = &AdCard::Make(shared_from_this(), IsRewarded());
    } catch (const std::exception& error) {
      Platform::Log::Error(std::string("Ad view could not be made: ") + error.what());
      failure = "The ad could not be drawn.";
    }
  }
  if (!failure.empty()) {
    // Ended before the answer goes out, so a later `Close`, `Click` or `EarnReward` does nothing.
    // `paused_` is still false, so the pause count stays untouched.
    ended_ = true;
    // The strong capture keeps the failed show alive until its failure is reported, even when the
    // ad is let go first.
    AnswerLater([self = shared_from_this(), failure] {
      WriteJournal("showFailed", self->kind_, {{"unit", self->unit_}});
      if (self->callbacks_.ShowFailed) self->callbacks_.ShowFailed({1, failure});
    });
    return;
  }
  paused_ = true;
  // `paused_` records that this show holds one count, which `End` gives back. Two overlapping
  // shows take the count from 0 to 2, and only the first pauses.
  if (pausingShows++ == 0) SetApplicationPaused(true);
  AnswerLater([weak = weak_from_this()] {
    const auto self = weak.lock();
    // A card closed before this answer reports no opening, impression or pay.
    if (!self || self->ended_) return;
    if (self->callbacks_.Opened) self->callbacks_.Opened();
    if (self->callbacks_.Impression) self->callbacks_.Impression();
    ReportPaid(self->kind_, self->unit_, self->callbacks_.Paid);
  });
}

// `Close`, `Remove` and the destructor all come through here. The flag is set before anything
// else, so only the first call does the work and gets true.
bool FullScreenShow::End() {
  if (ended_) return false;
  ended_ = true;
  if (Engine::Object* view = view_.Get()) Engine::Object::Destroy(*view);
  view_ = {};
  if (paused_) {
    paused_ = false;
    // Closing one of two open shows takes the count from 2 to 1, and the application stays paused.
    if (--pausingShows == 0) SetApplicationPaused(false);
  }
  return true;
}

void FullScreenShow::Close() {
  // Keeps itself alive through the callbacks, which may let go of the ad.
  const auto self = shared_from_this();
  // A second tap, or one after `Remove`, stops here, so `Closed` is reported at most once. The
  // view and this show's pause are already gone when it is.
  if (!End()) return;
  WriteJournal("close", kind_, {{"unit", unit_}, {"rewarded", rewardEarned_ ? "True" : "False"}});
  if (callbacks_.Closed) callbacks_.Closed();
}

void FullScreenShow::EarnReward() {
  // An empty handler marks a show without a reward. The flag below is set before the handler runs,
  // so a nested call cannot pay twice.
  if (ended_ || rewardEarned_ || !onReward_) return;
  rewardEarned_ = true;
  WriteJournal("reward", kind_, {{"unit", unit_}});
  onReward_({"reward", 1});
}

void FullScreenShow::Remove() { End(); }

// The card stays up after a click, so one show may report several.
void FullScreenShow::Click() {
  if (ended_) return;
  WriteJournal("click", kind_, {{"unit", unit_}});
  if (callbacks_.Clicked) callbacks_.Clicked();
}

StandInFullScreenState::StandInFullScreenState(std::string kind, std::string unit)
    : kind_(std::move(kind)), unit_(std::move(unit)), adapter_(NextAdapter()) {}

std::optional<AdSdk::ResponseInfo> StandInFullScreenState::Response() const {
  if (!loaded_) return std::nullopt;
  return AdSdk::ResponseInfo{adapter_};
}

void StandInFullScreenState::Show(const AdSdk::FullScreenCallbacks& callbacks,
                                  std::function<void(const AdSdk::Reward&)> onReward) {
  // The journal gets the first reason that fits: an ad both shown and destroyed reads "destroyed".
  // The answer copies just the callback and so does not depend on this object still living.
  if (!CanShow()) {
    WriteJournal("show", kind_,
                 {{"unit", unit_},
                  {"error", destroyed_ ? "destroyed"
                            : shown_   ? "shown"
                                       : "not loaded"}});
    AnswerLater([failed = callbacks.ShowFailed] {
      if (failed) failed({2, "The ad is not ready to be shown."});
    });
    return;
  }
  // Set before `Start`, so a show that fails to appear uses the ad up as well.
  shown_ = true;
  show_ = std::make_shared<FullScreenShow>(kind_, unit_, callbacks, std::move(onReward));
  show_->Start();
}

void StandInFullScreenState::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  WriteJournal("destroy", kind_, {{"unit", unit_}});
  // `show_` is kept, so `Current` still returns the ended show.
  if (show_) show_->Remove();
}

// `IsRewarded` tests whether a handler is set; without the empty one the card would have no
// countdown.
void StandInRewarded::Show(std::function<void(const AdSdk::Reward&)> onReward) {
  // A rewarded show needs someone to hand the reward to; an empty one still counts the watch.
  state_.Show(Callbacks, onReward ? std::move(onReward) : [](const AdSdk::Reward&) {});
}

StandInBannerView::StandInBannerView(std::string unit, AdSdk::AdSize size, AdSdk::AdPosition position)
    : unit_(std::move(unit)), size_(size), position_(position), adapter_(NextAdapter()) {}

// Takes down a strip whose banner was let go without `Destroy`, which empties the handle itself.
StandInBannerView::~StandInBannerView() {
  if (Engine::Object* view = view_.Get()) Engine::Object::Destroy(*view);
}

Engine::Object* StandInBannerView::View() const { return view_.Get(); }

void StandInBannerView::LoadAd(const AdSdk::AdRequest& request) {
  Services::JournalParams params = {{"unit", unit_}};
  for (const auto& [key, value] : request.GetExtras()) params[key] = value;
  WriteJournal("load", "Banner", std::move(params));
  // Two quick loads are numbered 1 and 2; the answer to the first then finds `loads_` at 2 and
  // returns.
  const int load = ++loads_;
  const std::optional<AdSdk::AdError> failure = LoadFailure();
  AnswerLater(
      [weak = weak_from_this(), load, failure] {
        const auto self = weak.lock();
        if (!self || self->destroyed_ || load != self->loads_) return;
        // A failed reload leaves the view and `loaded_` of an earlier load as they were.
        if (failure) {
          if (self->Callbacks.LoadFailed) self->Callbacks.LoadFailed(*failure);
          return;
        }
        try {
          // A reload keeps the existing view, so a strip on screen stays up.
          if (!self->view_) self->MakeView();
        } catch (const std::exception& error) {
          Platform::Log::Error(std::string("Banner view could not be made: ") + error.what());
          if (self->Callbacks.LoadFailed) self->Callbacks.LoadFailed({0, "The banner could not be drawn."});
          return;
        }
        self->loaded_ = true;
        if (self->Callbacks.Loaded) self->Callbacks.Loaded();
      },
      Settings().DelaySeconds);
}

// A banner 50 dp high gets a strip of 75 units.
void StandInBannerView::MakeView() {
  // The strip is laid out on a canvas that matches the screen's width at 540 units, where a point is 1.5 units.
  view_ = &AdBannerStrip::Make(shared_from_this(), position_, static_cast<float>(size_.HeightDp) * 1.5F);
}

void StandInBannerView::Show() {
  if (destroyed_) return;
  WriteJournal("show", "Banner", {{"unit", unit_}});
  Engine::Object* view = view_.Get();
  // A call before the load has finished leaves only its journal entry; the load does not show the
  // strip later by itself.
  if (!loaded_ || !view) return;
  view->SetActive(true);
  // Repeated calls pay once, but `Hide` clears the flag, so show, hide, show pays twice.
  if (!shown_) {
    shown_ = true;
    ReportPaid("Banner", unit_, Callbacks.Paid);
  }
}

void StandInBannerView::Hide() {
  if (destroyed_) return;
  WriteJournal("hide", "Banner", {{"unit", unit_}});
  shown_ = false;
  if (Engine::Object* view = view_.Get()) view->SetActive(false);
}

void StandInBannerView::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  shown_ = false;
  WriteJournal("destroy", "Banner", {{"unit", unit_}});
  if (Engine::Object* view = view_.Get()) Engine::Object::Destroy(*view);
  view_ = {};
}

// Needs no loaded ad. Rounded up to whole pixels: 50 dp at a density of 2.625 is 131.25, which
// gives 132.
float StandInBannerView::GetHeightInPixels() const {
  if (destroyed_) return 0;
  return std::ceil(static_cast<float>(size_.HeightDp) * AdSdkStandIn::Density());
}

std::optional<AdSdk::ResponseInfo> StandInBannerView::GetResponseInfo() const {
  if (!loaded_) return std::nullopt;
  return AdSdk::ResponseInfo{adapter_};
}

// Hiding and destroying both clear `shown_`, so a late tap is dropped. `Opened` and `Closed`
// follow each other within the one call.
void StandInBannerView::Click() {
  if (!shown_) return;
  WriteJournal("click", "Banner", {{"unit", unit_}});
  if (Callbacks.Opened) Callbacks.Opened();
  if (Callbacks.Closed) Callbacks.Closed();
}

}  // namespace Tessary::AdStandIn
