#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/enum_names.h"

namespace Tessary {

/// The legal pages the settings panel links to.
enum class AppLinkType { PrivacyPolicy = 1, TermsOfUse = 2 };

/// Opens the privacy policy or the terms of use. The pages ship with the game and open in the system browser, which
/// stands in for the in-app web view here.
struct OpenLink {
  /// Content paths of the shipped pages.
  static constexpr std::string_view PrivacyPolicyPage = "legal/privacy.html";
  static constexpr std::string_view TermsOfUsePage = "legal/terms.html";

  /// Crash-log breadcrumb, then the page of `type` opened in the browser. NotImplementedError for another type.
  static void Perform(AppLinkType type);
  static void PrivacyPolicy() { Perform(AppLinkType::PrivacyPolicy); }
  static void TermsOfUse() { Perform(AppLinkType::TermsOfUse); }
  /// The address of the page of `type`: a file address of the shipped page. NotImplementedError for another type.
  static std::string GetLink(AppLinkType type);

  /// Takes the address in place of the browser; empty uses the desktop's opener. Tests put a fake here.
  static inline std::function<bool(std::string_view address)> Opener;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::AppLinkType> {
  using E = Tessary::AppLinkType;
  static constexpr std::pair<E, const char*> Table[] = {{E::PrivacyPolicy, "PrivacyPolicy"},
                                                        {E::TermsOfUse, "TermsOfUse"}};
};
