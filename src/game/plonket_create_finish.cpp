#include "game/plonket_create.h"

namespace Tessary {

void PlonketCreate::NextPressed() {}
void PlonketCreate::PaintDone() {}
void PlonketCreate::SaveRockAfterCreate() {}
void PlonketCreate::CompletePaintAfterAd(bool) {}
Engine::Routine PlonketCreate::CompletePaintEditing() { co_return; }
void PlonketCreate::CompleteEdit() {}
void PlonketCreate::SaveIcon() {}
bool PlonketCreate::SaveCurrentPainting() { return false; }
void PlonketCreate::CompletedAllRocksCheck() const {}

}  // namespace Tessary
