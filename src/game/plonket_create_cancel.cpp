#include "game/plonket_create.h"

namespace Tessary {

void PlonketCreate::CancelCreate() {}
void PlonketCreate::CancelCreateConfirm() {}
void PlonketCreate::OnFinalize(bool) { SetState(StateType::Off); }
void PlonketCreate::HideCreateControls() {}
void PlonketCreate::DisposeNumberButtons() {}
void PlonketCreate::ShowCreateHeader() const {}

}  // namespace Tessary
