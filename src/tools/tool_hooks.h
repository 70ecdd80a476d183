#pragma once

namespace Tessary {

/// Connects the layers below to the developer tools: developer alerts and the stored debug level reach the debug
/// panel, and the panel's skip button reaches the editor key helpers. Once at start-up, before the first scene.
struct InstallToolHooks {
  static void Perform();
};

}  // namespace Tessary
