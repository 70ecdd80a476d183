#include "painting/modes/paint_by_numbers_manager.h"

namespace Tessary {

void PaintByNumbersManager::Describe(Engine::Fields<PaintByNumbersManager>&) {}

}  // namespace Tessary
