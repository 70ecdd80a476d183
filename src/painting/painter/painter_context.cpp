/*
 * Looks up the game mode and the palette afresh on every call and stores neither, so callers
 * should ask again instead of keeping the palette pointer.
 */
#include "painting/painter/painter_context.h"

#include "game/tessary_manager.h"
#include "ui/create/create_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::PainterContext {

GameMode Mode() {
  return TessaryManager::GameMode() == GameMode::FreePaint ? GameMode::FreePaint : GameMode::PaintByNumbers;
}

ColorPalette* CreatePalette() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->ColorPalette.Get() : nullptr;
}

}  // namespace Tessary::PainterContext
