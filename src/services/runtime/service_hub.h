#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "services/config/services_config.h"
#include "services/journal/journal.h"
#include "services/runtime/answer_queue.h"
#include "services/runtime/http_client.h"

namespace Engine {
class Application;
}

namespace Services {

class AnalyticsClient;
class AttributionClient;
class ConsentClient;
class CrashLogClient;
class DynamicLinksClient;
class GalleryClient;
class LocalNotificationsClient;
class PermissionsClient;
class PushClient;
class RemoteConfigClient;
class ReviewClient;
class ServiceRuntime;
class SocialClient;
class WallpaperClient;

/// The folders the services read and write.
struct ServiceFolders {
  /// services.json and the remote-configuration override.
  std::filesystem::path Config;
  /// The journal.
  std::filesystem::path State;
  /// The default shared preferences and the stand-ins' own files.
  std::filesystem::path Data;
  /// The shipped content; empty when there is none.
  std::filesystem::path Content;

  /// The XDG folders of the user, and the engine's content root when it is set.
  static ServiceFolders FromEnvironment();
  /// Every folder below `root`: "config", "state", "data", with `content` as given.
  static ServiceFolders Below(const std::filesystem::path& root, std::filesystem::path content = {});
};

/// The outside-service layer of one run: its folders, `services.json`, the journal, the answer queue and one client
/// per service. A client that nobody installed is the stand-in of this machine, made on first use, so everything
/// works with no set-up. Main thread only.
class ServiceHub {
 public:
  /// The hub of the run, made from `ServiceFolders::FromEnvironment` on first use.
  static ServiceHub& Current();
  static bool Exists();
  /// Makes the hub of the run; for start-up and tests. The previous one goes first.
  static ServiceHub& Install(ServiceFolders folders);
  /// Drops the hub of the run, flushing its journal.
  static void Reset();

  explicit ServiceHub(ServiceFolders folders);
  ServiceHub(const ServiceHub&) = delete;
  ServiceHub& operator=(const ServiceHub&) = delete;
  ~ServiceHub();

  const ServiceFolders& Folders() const { return folders_; }
  Platform::FileSystem& Files() { return files_; }
  Journal& GetJournal() { return journal_; }
  /// Where the clients post their answers. Until `AttachTo`, the first use also puts a component in the kept scene
  /// that pumps `Frame` from the frame's update, so the answers come with no set-up.
  AnswerQueue& Answers();
  HttpClient& Http() {
    EnsurePump();
    return http_;
  }

  /// services.json as last read.
  const ServicesConfig& Config() const { return config_; }
  /// Reads services.json again; done on every resume.
  void ReloadConfig();
  std::filesystem::path ConfigFile() const { return folders_.Config / "services.json"; }

  /// The platform's default shared preferences, written at every change: the store given to
  /// `UseSharedPreferences`, else one the hub opens in the data folder on first use.
  Platform::SettingsStore& SharedPreferences();
  /// The run's own store of the shared preferences, so that one file has one writer. The caller keeps it alive.
  void UseSharedPreferences(Platform::SettingsStore& store) { sharedPreferencesInUse_ = &store; }

  AnalyticsClient& Analytics();
  RemoteConfigClient& RemoteConfig();
  ServiceRuntime& Runtime();
  PushClient& Push();
  CrashLogClient& CrashLog();
  AttributionClient& Attribution();
  SocialClient& Social();
  ConsentClient& Consent();
  /// Short links and the deep links that open the game.
  DynamicLinksClient& Links();
  /// The desktop's own services, over the run's session bus where they need one.
  LocalNotificationsClient& Notifications();
  ReviewClient& Review();
  PermissionsClient& Permissions();
  GalleryClient& Gallery();
  WallpaperClient& Wallpaper();

  /// A real client, or a test double, in place of the stand-in.
  void Install(std::unique_ptr<AnalyticsClient> client);
  void Install(std::unique_ptr<RemoteConfigClient> client);
  void Install(std::unique_ptr<ServiceRuntime> client);
  void Install(std::unique_ptr<PushClient> client);
  void Install(std::unique_ptr<CrashLogClient> client);
  void Install(std::unique_ptr<AttributionClient> client);
  void Install(std::unique_ptr<SocialClient> client);
  void Install(std::unique_ptr<ConsentClient> client);
  void Install(std::unique_ptr<DynamicLinksClient> client);
  void Install(std::unique_ptr<LocalNotificationsClient> client);
  void Install(std::unique_ptr<ReviewClient> client);
  void Install(std::unique_ptr<PermissionsClient> client);
  void Install(std::unique_ptr<GalleryClient> client);
  void Install(std::unique_ptr<WallpaperClient> client);

  /// Once a frame (further calls in the same frame do nothing): the answers that are due, then the journal's flush.
  void Frame();
  /// On resume: services.json again.
  void Resume();
  /// On quit: the journal's last lines.
  void Quit();
  /// Pumps `Frame` before each update of `application`, in place of the component.
  void AttachTo(Engine::Application& application);

 private:
  void EnsurePump();

  ServiceFolders folders_;
  Platform::FileSystem files_;
  ServicesConfig config_;
  AnswerQueue answers_;
  Journal journal_;
  std::unique_ptr<Platform::SettingsStore> sharedPreferences_;
  Platform::SettingsStore* sharedPreferencesInUse_ = nullptr;
  std::unique_ptr<AnalyticsClient> analytics_;
  std::unique_ptr<RemoteConfigClient> remoteConfig_;
  std::unique_ptr<ServiceRuntime> runtime_;
  std::unique_ptr<PushClient> push_;
  std::unique_ptr<CrashLogClient> crashLog_;
  std::unique_ptr<AttributionClient> attribution_;
  std::unique_ptr<SocialClient> social_;
  std::unique_ptr<ConsentClient> consent_;
  std::unique_ptr<DynamicLinksClient> links_;
  std::unique_ptr<LocalNotificationsClient> notifications_;
  std::unique_ptr<ReviewClient> review_;
  std::unique_ptr<PermissionsClient> permissions_;
  std::unique_ptr<GalleryClient> gallery_;
  std::unique_ptr<WallpaperClient> wallpaper_;
  /// Last, so that its workers stop before anything they answer into goes.
  HttpClient http_;
  bool journalFailing_ = false;
  bool attached_ = false;
  std::uint64_t pumpedFrame_ = ~std::uint64_t{0};
};

}  // namespace Services
