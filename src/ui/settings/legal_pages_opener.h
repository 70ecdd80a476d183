#pragma once

namespace Tessary {

/// Makes `OpenLink` the opener of the legal pages for every screen below the game, the privacy gate's included.
void InstallLegalPagesOpener();

}  // namespace Tessary
