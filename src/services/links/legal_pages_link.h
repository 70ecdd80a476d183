#pragma once

#include <string_view>

#include "services/links/installed_link.h"

namespace Services {

/// Opens the privacy policy and the terms of use. The screens folder installs the game's link opener; the default
/// writes the crash-log line of the opening and hands the shipped page to the desktop's browser.
class LegalPagesLink : public InstalledLink<LegalPagesLink> {
 public:
  /// The shipped pages, below the content folder.
  static constexpr std::string_view PrivacyPolicyPage = "legal/privacy.html";
  static constexpr std::string_view TermsOfUsePage = "legal/terms.html";

  virtual ~LegalPagesLink() = default;
  virtual void PrivacyPolicy() { Open("PrivacyPolicy", PrivacyPolicyPage); }
  virtual void TermsOfUse() { Open("TermsOfUse", TermsOfUsePage); }

 private:
  static void Open(std::string_view linkType, std::string_view page);
};

}  // namespace Services
