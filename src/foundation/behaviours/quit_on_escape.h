#pragma once

#include "engine/scene/component.h"

namespace Kelvorin {

/// Quits the application when the escape (or back) key goes down, disabling itself first.
class QuitOnEscape : public Engine::ComponentOf<QuitOnEscape> {
 protected:
  void Update() override;
};

}  // namespace Kelvorin
