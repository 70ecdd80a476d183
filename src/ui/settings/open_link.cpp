/*
 * Turns a link type into the file address of a shipped page and hands it to the opener; a refusal
 * is logged and is not reported to the caller.
 */
#include "ui/settings/open_link.h"

#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "services/analytics/kelvorin_analytics.h"

namespace Tessary {

std::string OpenLink::GetLink(AppLinkType type) {
  switch (type) {
    case AppLinkType::PrivacyPolicy: return Platform::Desktop::FileUrl(Engine::Assets::FileOf(PrivacyPolicyPage));
    case AppLinkType::TermsOfUse: return Platform::Desktop::FileUrl(Engine::Assets::FileOf(TermsOfUsePage));
  }
  // The enumerators start at 1, so a zero-initialised type ends here.
  throw Engine::NotImplementedError("OpenLink: no page for link type " + Engine::EnumName(type));
}

void OpenLink::Perform(AppLinkType type) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog("[CLT/AppManager]:  OpenPolicy ~ " + Engine::EnumName(type));
  // Resolved before opening, so an unknown type throws with nothing opened.
  const std::string address = GetLink(type);
  // The page carries its own title, "Tessary", in place of the web view's.
  const bool opened = Opener ? Opener(address) : Platform::Desktop::OpenUrl(address);
  if (!opened) Platform::Log::Warning("OpenLink: the browser did not take " + address);
}

}  // namespace Tessary
