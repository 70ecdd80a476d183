#pragma once

#include <string_view>

namespace Kelvorin::SDK {

/// The start-up and retention events of the app. The app manager's start-up routine sends them once its waits
/// ended, before it is ready, so none carries "Days".
struct AppAnalytics {
  /// "DetectedLanguage" {"langugae"}; "DetectedNotEnglish" too when the two languages differ.
  static void SendLanguageLocalizationInit(std::string_view userLanguage, std::string_view defaultLanguage);
  static void SendInitTimeout(bool isAdReady);
  /// The crash-log line of the services' state after the start-up waits.
  static void SendCrashLogInit(bool isAdReady);
  /// "AppInit", with milestone copies.
  static void SendAppInit();
  /// "AppUpdate" {"first", "from", "to"}.
  static void SendUserUpdated();
  /// "RetentionD1", at most once per installation, on a start 24 to 48 whole hours (UTC) after the first run.
  static void SendRetention();
  /// "Stickiness3of5", at most once per installation: a third distinct local day of use within the first five
  /// local calendar days.
  static void CheckAndSendStickiness();
  static void SendFirstRun();
};

}  // namespace Kelvorin::SDK
