#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Tessary {

class AdManager;
class IAnalyticsService;

/// The face of an on-screen ad simulator: dummy banners, dummy full-screen ads and the backup close panel. The ad
/// manager installs one when it is created and never calls the dummy operations itself.
class AdManagerDebugUI : public Engine::ComponentOf<AdManagerDebugUI> {
 public:
  using Action = std::function<void()>;

  /// The analytics service given at initialisation; none before.
  IAnalyticsService* _helper() const { return helper_; }

  /// Nothing when a helper is already set; otherwise logs the implementation's type, keeps `helper` and runs the
  /// implementation's own `Initialize`.
  void Initialize(IAnalyticsService& helper);

  virtual void SetDummyBannerVisibility(bool isVisible, float height) = 0;
  virtual void ShowDummyAd(const std::string& info, Action onClose, Action onSkip, Action onFail) = 0;
  virtual void HideAdBackupClosePanel() = 0;
  virtual void Initialize() = 0;

 private:
  IAnalyticsService* helper_ = nullptr;
};

/// The simulator of a build that has none: every operation does nothing.
class FakeAdManagerDebugUI : public Engine::ComponentOf<FakeAdManagerDebugUI, AdManagerDebugUI> {
 public:
  using AdManagerDebugUI::Initialize;
  void SetDummyBannerVisibility(bool, float) override {}
  void ShowDummyAd(const std::string&, Action, Action, Action) override {}
  void HideAdBackupClosePanel() override {}
  void Initialize() override {}
};

namespace AdManagerDebugUIExtension {

/// The `AdManagerDebugUI` on the manager's object, or a `FakeAdManagerDebugUI` added there; initialised with
/// `helper`.
AdManagerDebugUI& InitializeDebugUI(AdManager& manager, IAnalyticsService& helper);

}  // namespace AdManagerDebugUIExtension

}  // namespace Tessary
