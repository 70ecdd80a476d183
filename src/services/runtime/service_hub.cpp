/*
 * Owns the service clients of the run with the folders, journal, configuration and answer queue
 * they share. One hub is installed at a time and is made from the environment when first asked
 * for; each client is made on first use unless another was installed before. Frame drives it all,
 * running due answers and then flushing the journal. It is called by an application pass after
 * AttachTo, or else by a pump component that Answers() creates on demand.
 */
#include "services/runtime/service_hub.h"

#include <fmt/core.h>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "platform/log.h"
#include "services/clients/gallery_client.h"
#include "services/clients/local_notifications_client.h"
#include "services/clients/wallpaper_client.h"
#include "services/desktop/desktop_local_notifications.h"
#include "services/desktop/pictures_gallery.h"
#include "services/desktop/portal_wallpaper.h"
#include "services/device/permissions_stand_in.h"
#include "services/stand_in/analytics_stand_in.h"
#include "services/stand_in/attribution_stand_in.h"
#include "services/stand_in/consent_stand_in.h"
#include "services/stand_in/crash_log_stand_in.h"
#include "services/stand_in/dynamic_links_stand_in.h"
#include "services/stand_in/push_stand_in.h"
#include "services/stand_in/remote_config_stand_in.h"
#include "services/stand_in/review_stand_in.h"
#include "services/stand_in/service_runtime_stand_in.h"
#include "services/stand_in/social_stand_in.h"

namespace Services {
namespace {

/// Pumps the hub of the run once a frame while no application pass does.
class ServicePump : public Engine::ComponentOf<ServicePump> {
 protected:
  void Update() override {
    // Exists() is asked first because Current() would create a hub just to pump it, for instance
    // after Reset.
    if (ServiceHub::Exists()) ServiceHub::Current().Frame();
  }
};

// Holds the one hub. Being a local static it is made at the first call, so it is ready whatever
// the order of static initialisation.
std::unique_ptr<ServiceHub>& Installed() {
  static std::unique_ptr<ServiceHub> hub;
  return hub;
}

}  // namespace

ServiceFolders ServiceFolders::FromEnvironment() {
  return {.Config = Platform::ConfigFolder(),
          .State = Platform::StateFolder(),
          .Data = Platform::DataFolder(),
          .Content = Engine::Assets::Root()};
}

// Puts the three writable folders under one root: "run" gives "run/config", "run/state" and
// "run/data". The content folder is independent of the root.
ServiceFolders ServiceFolders::Below(const std::filesystem::path& root, std::filesystem::path content) {
  return {.Config = root / "config", .State = root / "state", .Data = root / "data", .Content = std::move(content)};
}

ServiceHub& ServiceHub::Current() {
  if (!Installed()) Installed() = std::make_unique<ServiceHub>(ServiceFolders::FromEnvironment());
  return *Installed();
}

bool ServiceHub::Exists() { return Installed() != nullptr; }

// The old hub is destroyed before the new one is built, so its last journal writes are over by
// then. References to the old hub or its clients are invalid afterwards.
ServiceHub& ServiceHub::Install(ServiceFolders folders) {
  Installed().reset();
  Installed() = std::make_unique<ServiceHub>(std::move(folders));
  return *Installed();
}

void ServiceHub::Reset() { Installed().reset(); }

// The journal writes to the state folder, and the HTTP client delivers through this hub's own
// answer queue.
ServiceHub::ServiceHub(ServiceFolders folders)
    : folders_(std::move(folders)), journal_(files_, folders_.State), http_(answers_) {
  ReloadConfig();
}

// The body runs before any member is destroyed, so these clients go while everything they reach
// through the hub is still there.
ServiceHub::~ServiceHub() {
  // The clients may still write lines while they go; the journal flushes when it goes itself.
  wallpaper_.reset();
  gallery_.reset();
  notifications_.reset();
  links_.reset();
  consent_.reset();
  analytics_.reset();
}

void ServiceHub::ReloadConfig() { config_ = ServicesConfig::Load(files_, ConfigFile()); }

// A store marked as in use wins; otherwise the one in the data folder is opened at the first call
// and kept.
Platform::SettingsStore& ServiceHub::SharedPreferences() {
  if (sharedPreferencesInUse_) return *sharedPreferencesInUse_;
  if (!sharedPreferences_) sharedPreferences_ = Platform::OpenSharedPreferences(files_, folders_.Data);
  return *sharedPreferences_;
}

// The accessors from here to Wallpaper() share one pattern: an empty pointer is filled with the
// default client, a filled one is returned as it is. A client installed before the first call
// therefore keeps the default from being made.
AnalyticsClient& ServiceHub::Analytics() {
  if (!analytics_) analytics_ = std::make_unique<AnalyticsStandIn>(journal_);
  return *analytics_;
}
RemoteConfigClient& ServiceHub::RemoteConfig() {
  if (!remoteConfig_) remoteConfig_ = std::make_unique<RemoteConfigStandIn>(*this);
  return *remoteConfig_;
}
ServiceRuntime& ServiceHub::Runtime() {
  if (!runtime_) runtime_ = std::make_unique<ServiceRuntimeStandIn>(*this);
  return *runtime_;
}
PushClient& ServiceHub::Push() {
  if (!push_) push_ = std::make_unique<PushStandIn>(*this);
  return *push_;
}
CrashLogClient& ServiceHub::CrashLog() {
  if (!crashLog_) crashLog_ = std::make_unique<CrashLogStandIn>(journal_);
  return *crashLog_;
}
AttributionClient& ServiceHub::Attribution() {
  if (!attribution_) attribution_ = std::make_unique<AttributionStandIn>(*this);
  return *attribution_;
}
SocialClient& ServiceHub::Social() {
  if (!social_) social_ = std::make_unique<SocialStandIn>(*this);
  return *social_;
}
ConsentClient& ServiceHub::Consent() {
  if (!consent_) consent_ = std::make_unique<ConsentStandIn>(*this);
  return *consent_;
}
DynamicLinksClient& ServiceHub::Links() {
  if (!links_) links_ = std::make_unique<DynamicLinksStandIn>(*this);
  return *links_;
}
LocalNotificationsClient& ServiceHub::Notifications() {
  if (!notifications_) notifications_ = std::make_unique<DesktopLocalNotifications>(*this);
  return *notifications_;
}
ReviewClient& ServiceHub::Review() {
  if (!review_) review_ = std::make_unique<ReviewStandIn>(*this);
  return *review_;
}
PermissionsClient& ServiceHub::Permissions() {
  if (!permissions_) permissions_ = std::make_unique<PermissionsStandIn>(*this);
  return *permissions_;
}
GalleryClient& ServiceHub::Gallery() {
  if (!gallery_) gallery_ = std::make_unique<PicturesGallery>(*this);
  return *gallery_;
}
WallpaperClient& ServiceHub::Wallpaper() {
  if (!wallpaper_) wallpaper_ = std::make_unique<PortalWallpaper>(*this);
  return *wallpaper_;
}

// The pointer's interface type picks the overload. Installing destroys the previous client, so
// references obtained from the accessor before must not be used again; installing null makes the
// accessor build its default at the next call.
void ServiceHub::Install(std::unique_ptr<AnalyticsClient> client) { analytics_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<RemoteConfigClient> client) { remoteConfig_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<ServiceRuntime> client) { runtime_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<PushClient> client) { push_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<CrashLogClient> client) { crashLog_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<AttributionClient> client) { attribution_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<SocialClient> client) { social_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<ConsentClient> client) { consent_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<DynamicLinksClient> client) { links_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<LocalNotificationsClient> client) { notifications_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<ReviewClient> client) { review_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<PermissionsClient> client) { permissions_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<GalleryClient> client) { gallery_ = std::move(client); }
void ServiceHub::Install(std::unique_ptr<WallpaperClient> client) { wallpaper_ = std::move(client); }

void ServiceHub::Frame() {
  // The application pass and the pump component may both call in one frame; only the first call
  // does the work.
  if (pumpedFrame_ == Engine::Time::FrameCount()) return;
  // Noted before the pump, so an answer that calls Frame() itself returns at once instead of
  // pumping again.
  pumpedFrame_ = Engine::Time::FrameCount();
  // Answers run before the flush, so the journal lines they write go out in the same frame.
  answers_.Pump();
  const Platform::IoStatus status = journal_.Flush();
  // Warns only when a failure follows a success: fail, fail, success, fail logs two warnings, not
  // three.
  if (!status && !journalFailing_) Platform::Log::Warning(fmt::format("journal not written: {}", status.Describe()));
  journalFailing_ = !status;
}

// Rereads the configuration file, so changes made while the game was away take effect.
void ServiceHub::Resume() { ReloadConfig(); }

void ServiceHub::Quit() {
  // Last flush for lines written since the latest frame. A failure is logged here even if an
  // earlier frame has already warned.
  if (const Platform::IoStatus status = journal_.Flush(); !status)
    Platform::Log::Warning(fmt::format("journal not written: {}", status.Describe()));
}

AnswerQueue& ServiceHub::Answers() {
  // Whoever asks for the queue is about to wait on it, so something must be there to pump it.
  EnsurePump();
  return answers_;
}

void ServiceHub::EnsurePump() {
  // Shared by all hubs: a hub installed later finds the existing component, which looks up the
  // current hub at each update.
  static Engine::Handle<ServicePump> pump;
  if (attached_ || pump) return;
  Engine::Object& object = Engine::Object::Create("ServicePump");
  // Without this a scene load would destroy the object, and waiting answers would stop running.
  Engine::SceneManager::KeepAcrossLoads(object);
  pump = &object.AddComponent<ServicePump>();
}

void ServiceHub::AttachTo(Engine::Application& application) {
  // From now on EnsurePump creates no component, since the pass does its work. One created earlier
  // may stay, as Frame() ignores a second call in the same frame.
  attached_ = true;
  // The pass captures no hub but looks up the current one each time, so it goes on working after
  // Install replaces the hub and does nothing after Reset.
  application.AddPass(Engine::Application::Phase::BeforeUpdate, [] {
    if (Exists()) Current().Frame();
  });
}

}  // namespace Services
