#include "ui/shell/tessary_ui.h"

#include "engine/scene/object.h"
#include "ui/create/create_area.h"

namespace Tessary {

void TessaryUI::Describe(Engine::Fields<TessaryUI>& fields) { fields.Field("Create", &TessaryUI::Create); }

}  // namespace Tessary
