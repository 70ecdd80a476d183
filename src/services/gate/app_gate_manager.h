#pragma once

#include <functional>
#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/enum_names.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"
#include "services/gate/gdpr_panel.h"
#include "services/gate/privacy_panel.h"

namespace Tessary::Components::Managers {

/// The gate screen chosen last.
enum class GateType { None = 0, PrivacyPanel = 1, GDPRPanel = 2 };

/// The first-run privacy gate. Until it is passed, analytics collection does not start and ads are not set up for
/// the user. It waits, without limit, for the ad manager to know the user's region, then shows the privacy panel
/// (outside the EU, unless remote "ShowGatePanel" is 0), or in the EU the game's own GDPR panel or the consent
/// service's form, stores the outcome and reports it. Once passed it never shows again.
class AppGateManager : public Kelvorin::SDK::SingletonComponent<AppGateManager> {
 public:
  static constexpr std::string_view ShowGatePanelRemoteKey = "ShowGatePanel";
  static constexpr std::string_view StateDeterminedKey = "GateApproved";
  static constexpr std::string_view StateDeterminedDateKey = "GateApprovedDate";
  static constexpr std::string_view GDPRApprovedKey = "GDPRGateApproved";
  static constexpr std::string_view GDPRDisapprovedKey = "GDPRGateRejected";

  static void Describe(Engine::Fields<AppGateManager>& fields);

  GateType _lastGateShown = GateType::None;
  /// From the first run's consent request until its answer was handled.
  bool _isShowingConsentForm = false;
  Engine::Handle<UI::PrivacyPanel> PrivacyPanel;
  Engine::Handle<UI::GDPRPanel> GDPRPanel;
  /// Raised once when the first-run gate closes, with the stored personalisation approval.
  Kelvorin::Extended::Common::Data::PublicEvent<bool> StateResolvedAfterShow;

  /// A panel is up, or the consent form's answer is awaited.
  bool IsShowingPopup() const;
  /// Stored "GateApproved".
  static bool IsStateDetermined();
  /// Stored "GDPRGateApproved".
  static bool IsGDPRPersonalizationApproved();
  /// Sends "GDPRGateApproved" or "GDPRGateRejected", then stores `value`.
  static void SetGDPRPersonalizationApproved(bool value);

  /// Starts the gate routine and answers its handle; nothing once the gate was passed.
  Engine::RoutineHandle Show();
  /// Later runs: asks the consent service again; only a form shown now changes the stored approval.
  static void TryReobtainNetworkGDPRConsent(std::function<void()> callback);
  /// The consent service's privacy-options form; its answer always applies.
  static void ForceShowNetworkGDPRPanel(std::function<void()> callback);
  void ForcePrivacyPopup() { TryShowingPrivacyPanel(); }
  void ForceGDPRPopup() { TryShowingGDPRPanel(); }

 protected:
  void Awake() override;

 private:
  Engine::Routine GateRoutine();
  void TryShowingPrivacyPanel();
  void ForcePrivacyPanelApproved();
  void TryShowingGDPRPanel();
  void TryShowNetworkGDPRPanel(std::function<void(bool fallback)> completion);
  static void UpdateGDPRStatusFromNetwork(bool isConsentRequiredOrShown, bool isApproved, bool isError,
                                          const std::function<void()>& callback);
  void OnGDPRPanelApproved();
  void OnGDPRPanelDisapproved();
  void OnPrivacyPanelApproved();
};

}  // namespace Tessary::Components::Managers

namespace Engine {
template <>
struct EnumNames<Tessary::Components::Managers::GateType> {
  using E = Tessary::Components::Managers::GateType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::None, "None"}, {E::PrivacyPanel, "PrivacyPanel"}, {E::GDPRPanel, "GDPRPanel"}};
};
}  // namespace Engine
