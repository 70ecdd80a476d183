#pragma once

#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "foundation/events/public_event.h"
#include "services/app/app_manager_analytics.h"
#include "services/clients/analytics_value.h"

namespace Engine {
class Localization;
}

namespace Tessary {

/// The entry of the application in the main scene, exactly one: starts the application services in a fixed order,
/// runs the start-up wait for ads and remote configuration under a time-out, shows the first-run privacy gate, and
/// publishes `OnReady`, `OnPause` and `OnResume`. Also takes deep links and push messages, picks the translation
/// language and holds the small share support of the picture and gift panels. Its analytics half is the base.
///
/// One source per duty: app_manager.cpp (creation, start-up wait, language), app_manager_lifecycle.cpp (pause,
/// resume, quit, links, push, update prompt), app_manager_share.cpp (share support).
class AppManager : public Engine::ComponentOf<AppManager, Components::Managers::AppManagerAnalytics> {
 public:
  template <class... Args>
  using PublicEvent = Kelvorin::Extended::Common::Data::PublicEvent<Args...>;
  using AnalyticsData = Services::AnalyticsData;

  static void Describe(Engine::Fields<AppManager>& fields);

  /// Set when the component is created; none before and once it is destroyed.
  static AppManager* Instance();

  /// Raised once, at the end of the start-up wait, just before `IsReady` becomes true.
  PublicEvent<> OnReady;
  /// Raised on every pause and on quit.
  PublicEvent<> OnPause;
  /// Raised on every resume.
  PublicEvent<> OnResume;

  /// The update prompt was shown in this session.
  bool UpdateVersionShown = false;

  /// The language to use: the stored "UserLanguage" (default the system's) when remote "AllowedLocalizations"
  /// names it, else "English". The setter stores it.
  static std::string GetUserLanguage() { return UserLanguage(); }
  static void SetUserLanguage(const std::string& language);
  /// Whether remote "AllowedLocalizations" contains `language`.
  static bool IsLocalizationAllowed(std::string_view language);
  /// The game's texts: every language file of the content's "localization" folder, read on the first call once the
  /// content is known. Its language is English until the start-up wait ends, then the user's (`UserLanguage`);
  /// the settings panel changes it. A file that cannot be read is logged and left out.
  static Engine::Localization& Localization();
  /// Always 1.
  int PaintedProtosMode() const { return 1; }
  int PaintedProtosGalleryMode() const { return paintedProtosGalleryMode_; }

  /// Unloads unused assets; called after the rock on screen is destroyed.
  static void Cleanup();
  /// Shows the update prompt once per session.
  void ShowUpdateDialog(bool force);

  /// Prepares a share: the picture (a file name in the data folder; empty for text only), the analytics event and
  /// the texts.
  void InitShare(const std::string& imageFileName, const std::string& analyticsName, const std::string& message,
                 const std::string& messengerMessage, AnalyticsData moreAnalytics = {});
  const std::string& GetShareImagePath() const { return shareImagePath_; }
  /// Shares the prepared content to the target `shareType` and records it at once.
  void OnShareRecording(const std::string& shareType);
  /// Records a share result; a result starting with "Cancel:" records nothing.
  void RecordShareHandler(const std::string& message);

  /// Wraps `message` and `inner` into one exception, logs it and hands it to the crash reporter.
  static void LogException(const std::string& message, const std::exception* inner = nullptr,
                           const Engine::Object* context = nullptr);

  /// Hands a link whose query holds "t=gift" to the gift handler; ignores any other. A link that comes before the
  /// game can show it (the start-up wait and the launch flow still running) waits for that, then goes the same way.
  void OnDynamicLinkReceived(const std::string& link);
  /// The link the program was started with; delivered through `OnDynamicLinkReceived` once the main scene runs.
  static void SetStartLink(std::string link) { startLink_ = std::move(link); }
  void OnPushMessageReceived(Services::PushClient& sender, const Services::PushMessage& message) override;

  /// The start-up wait, with its steps exposed for tests.
  Engine::Routine InitApp();
  Engine::Routine ShowAppGate();
  void InitializeLocalization();
  void InitPaintedProtosMode();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void SetLocalizationLanguage(const std::string& userLanguage) override;

 private:
  void Pause();
  void Resume();
  /// Whether the launch flow has brought the game to a screen a received link can open over.
  static bool CanShowLinks();
  Engine::Routine DeliverWhenShowable(std::string link);
  /// Unloads what no one holds, once the objects destroyed in this frame are gone.
  Engine::Routine UnloadUnusedAfterFrame();
  void HandleDynamicLink(const std::string& link);
  static bool ComputeAdReady();
  /// Activates the app on the social network, initialising the SDK first when it is not up.
  static void StartSocialSdk();

  int paintedProtosMode_ = 1;
  int paintedProtosGalleryMode_ = 0;
  bool painterProtosModeInited_ = false;
  bool inPauseForAd_ = false;
  float pauseTime_ = 0;
  bool isAdReady_ = false;
  std::string shareImagePath_;
  std::string shareMessage_;
  std::string shareMessengerMessage_;
  std::string shareAnalyticsName_;
  std::string lastShareButtonClicked_;
  AnalyticsData moreAnalytics_;
  static inline std::string startLink_;
};

}  // namespace Tessary
