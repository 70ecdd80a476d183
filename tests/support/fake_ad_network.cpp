/*
 * Stands in for the ad networks and the game policy around an ad manager, so that a test decides
 * outcomes and reads back what was called. The helper creates two networks, hands their ownership
 * over on request and keeps plain pointers for the test. A full-screen show parks its callbacks in
 * the network until the test finishes it. The fixture at the end supplies a service hub and
 * settings store where they are absent, builds helper and manager on one object, and undoes the
 * shared state in its destructor.
 */
#include "support/fake_ad_network.h"

#include "ads/handle_duplicated_event.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/settings_store.h"
#include "services/clients/remote_config_client.h"
#include "services/links/notification_provider.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "support/fake_remote_config.h"
#include "support/scratch_folder.h"

namespace Tessary::Testing {

void FakeAdNetwork::Show(AdType type, std::function<void(AdResult)> onComplete, std::function<void()> onClick) {
  Shown.push_back(type);
  if (type == AdType::Banner) {
    // A banner that shows does not call its completion; only a missing one reports, as Failed.
    // Banners also leave LastCompletion and the parked callbacks alone.
    if (Ready.contains(AdType::Banner))
      BannerVisible = true;
    else if (onComplete)
      onComplete(AdResult::Failed);
    return;
  }
  // Copied here, before the move further down empties the parameter, and also for shows that fail
  // or are answered at once.
  LastCompletion = onComplete;
  if (!Ready.contains(type)) {
    if (onComplete) onComplete(AdResult::Failed);
    return;
  }
  // The callbacks are not parked on this path, so Playing does not turn true for this ad.
  if (ShowAnswers) {
    if (onComplete) onComplete(*ShowAnswers);
    return;
  }
  onComplete_ = std::move(onComplete);
  onClick_ = std::move(onClick);
}

void FakeAdNetwork::Finish(AdResult result) {
  // Both callbacks are cleared before the completion runs, because it may start another show.
  // Clearing afterwards would wipe the callbacks of that new ad.
  auto done = std::exchange(onComplete_, {});
  onClick_ = {};
  if (done) done(result);
}

void FakeAdNetwork::Click() {
  // A click leaves the ad on screen; only Finish clears the callbacks.
  if (onClick_) onClick_();
}

void FakeAdNetwork::Hide(bool) {
  ++Hides;
  BannerVisible = false;
}

// The type is only recorded: whichever full-screen ad is parked ends as Finished, even if it was
// shown as another type.
void FakeAdNetwork::ForceAdFinish(AdType type) {
  ForcedFinishes.push_back(type);
  Finish(AdResult::Finished);
}

FakeAdsHelper::FakeAdsHelper()
    : FirstRunAt(Kelvorin::DateTime::UtcNow() - Kelvorin::TimeSpan::FromDays(30)),
      standard_(std::make_unique<FakeAdNetwork>("Standard")),
      secondary_(std::make_unique<FakeAdNetwork>("Secondary")) {
  // These plain pointers keep working after the unique pointers are moved out, for as long as the
  // new owner keeps the networks alive.
  Standard = standard_.get();
  Secondary = secondary_.get();
}

std::vector<const FakeAdsHelper::Event*> FakeAdsHelper::Sent(const std::string& name) const {
  std::vector<const Event*> found;
  // The results point into Events, so they are valid only until another event is recorded and the
  // vector may reallocate.
  for (const Event& event : Events)
    if (event.Name == name) found.push_back(&event);
  return found;
}

std::vector<std::string> FakeAdsHelper::EventNames() const {
  std::vector<std::string> names;
  for (const Event& event : Events) names.push_back(event.Name);
  return names;
}

std::string FakeAdsHelper::Param(const std::string& name, const std::string& key) const {
  const auto sent = Sent(name);
  // A missing event and a missing parameter both give an empty string; use Sent to tell them
  // apart. With several events of one name, the last one counts.
  if (sent.empty()) return "";
  const Services::AnalyticsValue* value = sent.back()->Data.Find(key);
  return value ? value->Text() : "";
}

void FakeAdsHelper::LogException(const std::string& message, const std::exception* exception, const Engine::Object*) {
  // With an exception the entry reads like "load failed: timeout"; without one it is the message
  // alone.
  Exceptions.push_back(message + (exception ? std::string(": ") + exception->what() : std::string()));
}

std::map<AdFlow, AdType> FakeAdsHelper::GenerateFlowToAdMapping() {
  std::map<AdFlow, AdType> table;
  for (AdFlow flow :
       {AdFlow::OpenGallery, AdFlow::CreateStart, AdFlow::CreateDone, AdFlow::CreateDoneBackup, AdFlow::CreateMid,
        AdFlow::CreateMidTimer, AdFlow::EditDone, AdFlow::ShareDone, AdFlow::AfterGacha, AdFlow::UnlockElementInter,
        AdFlow::Quest, AdFlow::QuestBackup, AdFlow::PlaySlider, AdFlow::TryingSuggested})
    table[flow] = AdType::Interstitial;
  table[AdFlow::AppBanner] = AdType::Banner;
  for (AdFlow flow : {AdFlow::UnlockElement, AdFlow::DoubleGacha, AdFlow::BundleOffer, AdFlow::Hint, AdFlow::TripleHint,
                      AdFlow::FreePaint})
    table[flow] = AdType::Rewarded;
  return table;
}

Services::INotificationProvider& FakeAdsHelper::NotificationProvider() {
  static Services::INotificationProvider provider;
  return provider;
}

// Ownership leaves with the first call, so a second call returns null.
std::unique_ptr<IAdNetwork> FakeAdsHelper::GetStandardAdNetwork(bool) { return std::move(standard_); }

std::unique_ptr<IAdNetwork> FakeAdsHelper::GetSecondaryAdNetwork(bool) { return std::move(secondary_); }

// The secondary network is ignored, so a banner comes from the main one or from none.
IAdNetwork* FakeAdsHelper::SelectBannerNetwork(IAdNetwork* main, IAdNetwork*, bool isAdReadyRequired) {
  if (!main || (isAdReadyRequired && !main->IsReady(AdType::Banner))) return nullptr;
  return main;
}

std::string FakeAdsHelper::GetAdNotAllowedReason(AdFlow flow, bool) {
  Asked.push_back(flow);
  const auto found = Reasons.find(flow);
  return found == Reasons.end() ? "" : found->second;
}

std::string FakeAdsHelper::RequestAdByFlow(AdFlow flow, bool performChanges, IAdNetwork*) {
  CounterSteps.emplace_back(flow, performChanges);
  const auto found = CounterReasons.find(flow);
  return found == CounterReasons.end() ? "" : found->second;
}

AdFlow FakeAdsHelper::GetBackupFlow(AdFlow flow, std::string_view notAllowedReason) {
  const auto found = Backups.find(flow);
  // The reason must match exactly. With Backups[CreateDone] = {"cap", CreateDoneBackup}, "cap"
  // gives CreateDoneBackup, while another reason gives CreateDone back unchanged.
  return found != Backups.end() && found->second.Reason == notAllowedReason ? found->second.Flow : flow;
}

bool FakeAdsHelper::OnAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* eventData,
                                     bool sendCountEvent, std::optional<float> valueToSum) {
  // The data is copied because the pointer belongs to the caller; null is recorded as empty data.
  Events.push_back(
      {std::string(eventName), eventData ? *eventData : Services::AnalyticsData(), sendCountEvent, valueToSum});
  return true;
}

namespace {

// Finds out whether a store is in use by asking for it and treating the invalid operation error as
// no. Other exceptions pass through.
bool HasSettingsStore() {
  try {
    Kelvorin::SDK::KelvorinPrefs::Store();
    return true;
  } catch (const Engine::InvalidOperationError&) {
    return false;
  }
}

}  // namespace

FakeAds::FakeAds(bool init, bool askRegion) {
  // One folder serves both fallbacks, so it is made when either is needed; the branches below use
  // it without a check.
  if (!HasSettingsStore() || !Services::ServiceHub::Exists()) folder_ = std::make_unique<ScratchFolder>();
  if (!Services::ServiceHub::Exists()) {
    // The hub comes first because the store below is built on the hub's files.
    Services::ServiceHub::Install(Services::ServiceFolders::Below(folder_->Path() / "services"));
    ownsHub_ = true;
  }
  if (!HasSettingsStore()) {
    store_ = std::make_unique<Platform::SettingsStore>(Services::ServiceHub::Current().Files(),
                                                       folder_->Path() / "settings.json");
    Kelvorin::SDK::KelvorinPrefs::UseStore(store_.get());
  }
  // An answer already stored is kept, so a test can set its own region before making the fixture.
  if (!askRegion && !Kelvorin::SDK::KelvorinPrefs::Contains(Services::AdManagerLink::AdIsEuKey))
    Kelvorin::SDK::KelvorinPrefs::Set(Services::AdManagerLink::AdIsEuKey, 0);

  Engine::Object& object = Engine::Object::Create("Ads");
  helper_ = &object.AddComponent<FakeAdsHelper>();
  standard_ = helper_.Get()->Standard;
  secondary_ = helper_.Get()->Secondary;
  manager_ = &object.AddComponent<AdManager>();
  if (init) AdManagerExtensions::InitializeAsMatureUser(*manager_.Get());
}

FakeAds::~FakeAds() {
  // The handle gives null if the test has already destroyed the object, and then there is nothing
  // to destroy.
  if (AdManager* manager = manager_.Get()) Engine::Object::Destroy(manager->GetObject());
  AdManager::Reset();
  HandleDuplicatedEvent::_duplicatedEvents.clear();
  // remote_ points into a client installed in the hub, so its keys are read before the hub is
  // reset.
  if (remote_) {
    for (const auto& [key, value] : *remote_) Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.erase(key);
  }
  if (store_) {
    // The store is detached before it is destroyed, so the preferences do not keep a pointer to a
    // dead object.
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    // The store writes itself out through the hub's files as it goes: before the hub does.
    store_.reset();
  }
  if (ownsHub_) Services::ServiceHub::Reset();
}

void FakeAds::Remote(const std::string& key, const std::string& value) {
  // The client is installed on the first value only. Later calls write through the kept pointer,
  // so they rely on the hub still holding that client.
  if (!remote_) {
    auto client = std::make_unique<FakeRemoteConfig>();
    remote_ = &client->values;
    Services::ServiceHub::Current().Install(std::move(client));
  }
  (*remote_)[key] = value;
  Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.insert(key);
}

void FakeAds::ShowBanner(int height, BannerPosition position) {
  AdManager::Reset();
  // The position is stored before the request below, so the new value is in place when the banner
  // is asked for.
  Remote("BannerPosition", position == BannerPosition::Top ? "top" : "bottom");
  standard_->Height = height;
  if (height <= 0) {
    Manager().Hide();
    return;
  }
  // Without this entry the fake's Show would report Failed and BannerHeight would return 0
  // whatever the height. Withdrawing a banner does not remove it.
  standard_->Ready.insert(AdType::Banner);
  Manager().ShowIfAvailable(AdFlow::AppBanner);
}

}  // namespace Tessary::Testing
