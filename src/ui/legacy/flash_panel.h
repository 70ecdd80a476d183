#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// A full-screen flash that shows for a moment and fades away.
class FlashPanel : public Engine::ComponentOf<FlashPanel> {
 public:
  /// Takes the flash away; `now` skips its fade.
  void Hide(bool now);
};

}  // namespace Tessary
