#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The magnifier that follows a held finger and shows the colour under it.
class CaptureViewer : public Engine::ComponentOf<CaptureViewer> {
 public:
  static void Describe(Engine::Fields<CaptureViewer>& fields);
};

}  // namespace Tessary
