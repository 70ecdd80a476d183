#pragma once

#include <memory>

#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

class CreateElementPlonketColor;

/// Paint-by-numbers: the selected number and its colour.
class PaintByNumbersManager : public Kelvorin::SDK::SingletonComponent<PaintByNumbersManager> {
 public:
  static void Describe(Engine::Fields<PaintByNumbersManager>& fields);

  /// The colour of the selected number; none before a choice.
  static inline std::shared_ptr<CreateElementPlonketColor> SelectedColor;
  /// Position of the selected number among the painter's numbers; -1 for none.
  static inline int SelectedColorIndex = -1;
};

}  // namespace Tessary
