#include "ui/screen_registration.h"

#include "engine/scene/type_registry.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/legacy/daily_reward_box.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/palette/create_element_button.h"
#include "ui/play/play_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void RegisterScreenComponents(Engine::TypeRegistry& registry) {
  registry.Register<TessaryUI>();
  registry.Register<PlayArea>();
  registry.Register<CreateArea>();
  registry.Register<ColorPalette>();
  registry.Register<UndoRedoPanel>();
  registry.Register<FingerPanel>();
  registry.Register<DailyRewardBox>();
  registry.Register<CreateElementButton>();
}

}  // namespace Tessary
