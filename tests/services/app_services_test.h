#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "services/app/app_manager_analytics.h"
#include "services/links/ad_manager_link.h"
#include "services/links/legal_pages_link.h"
#include "services/service_test.h"

namespace Services::Testing {

/// The ad manager's region answer, as a test gives it: none until `IsEu` is set.
class FakeAdManager final : public AdManagerLink {
 public:
  std::optional<bool> IsEu;
  EUStat GetUserEUStatus() const override {
    if (!IsEu) return EUStat::Waiting;
    return *IsEu || IsNonEuPrivacyConsentRequired() ? EUStat::Yes : EUStat::No;
  }
};

/// Remembers which pages were asked for instead of opening a browser.
class RecordingLegalPages final : public LegalPagesLink {
 public:
  std::vector<std::string> Opened;
  void PrivacyPolicy() override { Opened.push_back("PrivacyPolicy"); }
  void TermsOfUse() override { Opened.push_back("TermsOfUse"); }
};

/// A first run of the app services: stored settings in the hub's data folder, the dispatcher, a fake ad manager and
/// page opener, and every static of the services as a fresh process has it.
class AppServicesTest : public ServiceTest {
 protected:
  AppServicesTest();
  ~AppServicesTest() override;

  /// What the app manager does when it is created, then frames until the first fetch outcome.
  Tessary::Components::Managers::AppManagerAnalytics& StartServices();
  /// A later run: the same folders, the services' statics fresh, no first run. With `freshInstall` the data
  /// folder is emptied first, so the run is a first one again.
  void NextRun(bool freshInstall = false);
  /// Writes the remote configuration the next fetch reads.
  void RemoteConfig(const nlohmann::json& values);

  Platform::SettingsStore& Settings() { return *settings_; }
  /// The analytics events in the journal, in order; those named `name` only when given.
  std::vector<nlohmann::ordered_json> Events(const std::string& name = {}) const;
  std::vector<std::string> EventNames() const;

  FakeAdManager adManager;
  RecordingLegalPages pages;

 private:
  void ResetStatics();
  void OpenSettings();

  std::unique_ptr<Platform::SettingsStore> settings_;
};

}  // namespace Services::Testing
