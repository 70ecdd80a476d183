/*
 * Prepares a share, opens the system share sheet and records the outcome in counters and
 * analytics. InitShare stores the picture, texts and event name, OnShareRecording picks from them
 * by share type, and RecordShareHandler reads them again for the events. InitShare therefore has
 * to run before the share button's handler. The stored values stay until the next InitShare
 * replaces them.
 */
#include <algorithm>

#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "services/analytics/kelvorin_analytics.h"
#include "ui/share/check_platform_defined.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;

namespace {

// Matches the end of the text because OnShareRecording puts a prefix before the share type:
// "AndroidGuess.SaveToDevice" still counts as a save. The parameter is a copy, so lowering it
// leaves the caller's text alone.
bool IsSaveToDevice(std::string message) {
  std::transform(message.begin(), message.end(), message.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto endsWith = [&message](std::string_view suffix) {
    // The size test comes first, as the unsigned subtraction would wrap around for a message
    // shorter than the suffix.
    return message.size() >= suffix.size() &&
           message.compare(message.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  return endsWith("savetocameraroll") || endsWith("savetodevice");
}

}  // namespace

void AppManager::InitShare(const std::string& imageFileName, const std::string& analyticsName,
                           const std::string& message, const std::string& messengerMessage,
                           AnalyticsData moreAnalytics) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog("[CLT/AppManager]:  InitShare ~ " + analyticsName);
  // An empty file name gives an empty path, which later means a share without a picture.
  shareImagePath_ = imageFileName.empty() ? std::string() : (Platform::DataFolder() / imageFileName).string();
  shareMessage_ = message;
  shareMessengerMessage_ = messengerMessage.empty() ? message : messengerMessage;
  shareAnalyticsName_ = analyticsName;
  moreAnalytics_ = std::move(moreAnalytics);
}

void AppManager::OnShareRecording(const std::string& shareType) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog("[CLT/AppManager]:  OnShareRecording ~ " + shareType);
  // Set before the editor branch, because RecordShareHandler reports it as ShareButtonType on both
  // paths.
  lastShareButtonClicked_ = shareType;
  if (Kelvorin::EditorMode::IsInsideEditor()) {
    Platform::Log::Info("Sending a debug share message...");
    RecordShareHandler("EditorDebug");
    return;
  }
  std::string text = shareType == "FBMessenger" ? shareMessengerMessage_ : shareMessage_;
  // On an iPhone these apps take the picture alone.
  if (CheckPlatformDefined::IsIOS() && !shareImagePath_.empty() &&
      (shareType == "WhatsApp" || shareType == "Instagram" || shareType == "Facebook" || shareType == "FBMessenger"))
    text.clear();
  if (!Kelvorin::DeviceServices::Current().OpenShareSheet(text, shareImagePath_))
    Platform::Log::Warning("The share sheet did not take all of the share: " + shareType);
  // The share sheet reports no result, so the share is recorded at once.
  RecordShareHandler("AndroidGuess." + shareType);
}

void AppManager::RecordShareHandler(const std::string& message) {
  Platform::Log::Info("Record share finished: " + message);
  // A cancelled share leaves before the counters change and sends no event.
  if (message.starts_with("Cancel:")) return;
  Platform::SettingsStore& store = KelvorinPrefs::Store();
  store.SetInt("ShareCount", store.GetInt("ShareCount", 0) + 1);
  const bool toDevice = IsSaveToDevice(message);
  // Saving to the device raises ShareCount alone: from 4 and 2, a save gives 5 and 2, any other
  // share 5 and 3.
  if (!toDevice) store.SetInt("ShareExCount", store.GetInt("ShareExCount", 0) + 1);
  AnalyticsData data{{"ShareButtonType", lastShareButtonClicked_},
                     {"shareTarget", message},
                     {"shareCount", store.GetInt("ShareCount", 0)},
                     {"shareExCount", store.GetInt("ShareExCount", 0)}};
  for (const auto& [key, value] : moreAnalytics_) data.Set(key, value);
  AnalyticsEvent(shareAnalyticsName_, data);
  // A share that leaves the device sends a second event, its name ending in "Ex", with the same
  // data.
  if (!toDevice) AnalyticsEvent(shareAnalyticsName_ + "Ex", data, true);
}

}  // namespace Tessary
