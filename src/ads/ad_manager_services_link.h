#pragma once

namespace Tessary {

/// Puts the ad manager and its policy behind the services' `AdManagerLink`, so that the privacy gate reads the
/// manager's EU status and the services report through the policy. While no manager lives, the link answers as the
/// services' own default does. Once at start-up.
struct InstallAdManagerLink {
  static void Perform();
};

}  // namespace Tessary
