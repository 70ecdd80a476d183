/*
 * Gives the permission answers fixed numbers and a name table, so that a raw status can be matched
 * to an enumerator and reported by name.
 */
#pragma once

#include "engine/scene/enum_names.h"

namespace Kelvorin::SDK::Tracking::Data {

/// The tracking-authorisation answer; always `Authorized` on this platform.
enum class TrackingAuthStatus {
  Error = -1,
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3,
  NotRequired = 999
};

}  // namespace Kelvorin::SDK::Tracking::Data

namespace Engine {
// TrackingManager::ConfirmAuthenticationStatus searches this table, so an enumerator missing from
// it would be confirmed as Error.
template <>
struct EnumNames<Kelvorin::SDK::Tracking::Data::TrackingAuthStatus> {
  using E = Kelvorin::SDK::Tracking::Data::TrackingAuthStatus;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Error, "Error"},   {E::NotDetermined, "NotDetermined"}, {E::Restricted, "Restricted"},
      {E::Denied, "Denied"}, {E::Authorized, "Authorized"},       {E::NotRequired, "NotRequired"}};
};
}  // namespace Engine
