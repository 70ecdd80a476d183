/*
 * Gives the dependency, consent and debug-geography enums their fixed names, as views of string
 * literals that stay valid for the whole run.
 */
#include "services/clients/consent_client.h"
#include "services/clients/service_runtime.h"

namespace Services {

std::string_view NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a number outside the enum, such as one cast from an integer. With no default
  // case, a compiler can warn when a new enumerator lacks a name.
  return "UnavailableOther";
}

std::string_view NameOf(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

std::string_view NameOf(DebugGeography geography) {
  switch (geography) {
    case DebugGeography::Disabled: return "Disabled";
    case DebugGeography::Eea: return "EEA";
    case DebugGeography::NotEea: return "NotEEA";
  }
  return "Disabled";
}

}  // namespace Services
