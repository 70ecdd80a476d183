#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/enum_names.h"

namespace Services {

/// In the service's own numbering.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class DebugGeography { Disabled = 0, Eea = 1, NotEea = 2 };

struct ConsentDebugSettings {
  DebugGeography Geography = DebugGeography::Disabled;
  std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
  ConsentDebugSettings DebugSettings;
};

struct ConsentError {
  int Code = 0;
  std::string Message;
};

/// Called once: with an error, or with none.
using ConsentAnswer = std::function<void(std::optional<ConsentError>)>;

/// The ad network's consent-management client. It keeps its purpose consents under "IABTCF_PurposeConsents" in the
/// default shared preferences. Answers may come on any thread.
class ConsentClient {
 public:
  virtual ~ConsentClient() = default;
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentAnswer done) = 0;
  virtual ConsentStatus Status() const = 0;
  /// Shows the form when the status is required; answers when it is dismissed, or at once when none was needed.
  virtual void LoadAndShowConsentFormIfRequired(ConsentAnswer done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void ShowPrivacyOptionsForm(ConsentAnswer done) = 0;
  /// Shows a form loaded earlier; answers on dismissal.
  virtual void ShowLoadedForm(ConsentAnswer done) = 0;
};

}  // namespace Services

namespace Engine {
template <>
struct EnumNames<Services::ConsentStatus> {
  using E = Services::ConsentStatus;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Unknown, "Unknown"}, {E::NotRequired, "NotRequired"}, {E::Required, "Required"}, {E::Obtained, "Obtained"}};
};
template <>
struct EnumNames<Services::DebugGeography> {
  using E = Services::DebugGeography;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Disabled, "Disabled"}, {E::Eea, "EEA"}, {E::NotEea, "NotEEA"}};
};
}  // namespace Engine
