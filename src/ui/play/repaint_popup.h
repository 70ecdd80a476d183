#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The confirmation before a finished painting is painted again. Its "ButtonYes" is bound by the play menu; the
/// scene data binds the other buttons to `Close`.
class RepaintPopup : public Engine::ComponentOf<RepaintPopup> {
 public:
  static void Describe(Engine::Fields<RepaintPopup>& fields);

  /// Hides the popup; the painting stays as it is.
  void Close();
};

}  // namespace Tessary
