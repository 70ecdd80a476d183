#include "ui/create/undo_redo_panel.h"

#include "engine/scene/object.h"

namespace Tessary {

void UndoRedoPanel::Describe(Engine::Fields<UndoRedoPanel>&) {}

bool UndoRedoPanel::IsActive() const { return GetObject().ActiveSelf(); }

void UndoRedoPanel::SetIsActive(bool active) { GetObject().SetActive(active); }

}  // namespace Tessary
