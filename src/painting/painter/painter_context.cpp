#include "painting/painter/painter_context.h"

#include "game/tessary_manager.h"
#include "ui/create/create_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::PainterContext {

GameMode Mode() {
  return TessaryManager::GameMode() == GameMode::FreePaint ? GameMode::FreePaint : GameMode::PaintByNumbers;
}

ColorPalette* CreatePalette() {
  TessaryUI* ui = TessaryUI::Instance();
  CreateArea* create = ui ? ui->Create.Get() : nullptr;
  return create ? create->ColorPalette.Get() : nullptr;
}

}  // namespace Tessary::PainterContext
