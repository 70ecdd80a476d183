#pragma once

namespace Tessary {

/// The play menu's repaint: the painting on screen is deleted with its file and icon, its rock's button shows the
/// default icon again, and the same rock starts anew in the mode in force.
struct OpenRepaint {
  static void Perform();
};

}  // namespace Tessary
