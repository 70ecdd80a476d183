/*
 * Sets up a background chooser and taps its first button after a delay, without any user input.
 * Start activates the chooser, hands its start background to the first button and launches the
 * routine that taps. `Palette` must be set, as it is used unchecked.
 */
#include "tools/test_scenes/background_palette_demo.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "ui/legacy/background_palette.h"
#include "ui/palette/create_element_button.h"

namespace Tessary {

void BackgroundPaletteDemo::Describe(Engine::Fields<BackgroundPaletteDemo>& fields) {
  fields.Field("Palette", &BackgroundPaletteDemo::Palette).Field("Seconds", &BackgroundPaletteDemo::Seconds);
}

void BackgroundPaletteDemo::Start() {
  BackgroundPalette& palette = *Palette;
  palette.SetIsActive(true);
  if (!palette.backgrounds.empty() && palette.backgrounds.front())
    palette.backgrounds.front()->SetBackgroundData(palette.startBG);
  StartRoutine(TapCR());
}

Engine::Routine BackgroundPaletteDemo::TapCR() {
  co_await Engine::WaitForSeconds{Seconds};
  // Looked up afresh, since the list may have changed during the wait.
  if (Palette->backgrounds.empty()) co_return;
  if (CreateElementButton* button = Palette->backgrounds.front().Get())
    if (auto* click = button->GetObject().GetComponent<Engine::Button>()) click->Press();
}

}  // namespace Tessary
