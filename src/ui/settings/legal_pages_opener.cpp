/*
 * Connects the services' legal-page link to OpenLink through one small forwarding object.
 */
#include "ui/settings/legal_pages_opener.h"

#include "services/links/legal_pages_link.h"
#include "ui/settings/open_link.h"

namespace Tessary {
namespace {

class LegalPagesOpener final : public Services::LegalPagesLink {
 public:
  void PrivacyPolicy() override { OpenLink::PrivacyPolicy(); }
  void TermsOfUse() override { OpenLink::TermsOfUse(); }
};

}  // namespace

void InstallLegalPagesOpener() {
  // Static, because Install is given a bare pointer that has to stay valid afterwards.
  static LegalPagesOpener opener;
  Services::LegalPagesLink::Install(&opener);
}

}  // namespace Tessary
