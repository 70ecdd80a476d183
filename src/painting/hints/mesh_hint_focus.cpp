#include "painting/hints/mesh_hint_focus.h"

namespace Tessary {

void MeshHintFocus::Describe(Engine::Fields<MeshHintFocus>&) {}

}  // namespace Tessary
