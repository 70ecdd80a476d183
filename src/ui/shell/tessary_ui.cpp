#include "ui/shell/tessary_ui.h"

#include "engine/scene/object.h"
#include "ui/create/create_area.h"
#include "ui/play/play_area.h"

namespace Tessary {

void TessaryUI::Describe(Engine::Fields<TessaryUI>& fields) {
  fields.Field("Create", &TessaryUI::Create).Field("Play", &TessaryUI::Play);
}

}  // namespace Tessary
