#pragma once

namespace Tessary {

/// Gives the saved paintings what they need of the game: the painting and rock on screen, the icon render of the
/// rock and whether it is fully painted. Once, at start-up; each entry asks the game state controller of the moment,
/// and answers as an empty screen would while there is none.
void InstallGameDataHooks();

}  // namespace Tessary
