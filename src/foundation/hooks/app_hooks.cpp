/*
 * Forwards each request to the matching callable in one process-wide table; an empty entry yields
 * the caller's default, no action or false.
 */
#include "foundation/hooks/app_hooks.h"

namespace Kelvorin {

AppHooks& AppHooks::Installed() {
  static AppHooks hooks;
  return hooks;
}

bool AppHooks::RemoteBoolOr(std::string_view key, bool defaultValue) {
  // Bound by reference, so a query does not copy the callable. The test matters because calling an
  // empty std::function throws.
  const auto& remote = Installed().RemoteBool;
  return remote ? remote(key, defaultValue) : defaultValue;
}

void AppHooks::SendAnalyticsEvent(std::string_view name, const Parameters& parameters) {
  if (const auto& send = Installed().AnalyticsEvent) send(name, parameters);
}

void AppHooks::Notify(std::string_view text) {
  if (const auto& show = Installed().ShowNotification) show(text);
}

void AppHooks::Play(std::string_view name) {
  if (const auto& play = Installed().PlaySound) play(name);
}

bool AppHooks::IsDebugSkipPressed() {
  const auto& pressed = Installed().DebugSkipPressed;
  return pressed && pressed();
}

}  // namespace Kelvorin
