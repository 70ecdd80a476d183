/*
 * Builds the typesetter on first use; its state then carries over between tests.
 */
#include "ui_typesetter.h"

#include "engine/text/typesetter.h"

namespace Engine::Testing {

Typesetter& UiTypesetter() {
  static Typesetter typesetter(FontLibrary::Standard());
  return typesetter;
}

}  // namespace Engine::Testing
