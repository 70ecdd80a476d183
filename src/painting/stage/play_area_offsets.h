#pragma once

#include "engine/scene/type_info.h"

namespace Tessary {

/// Offsets of the play screen by screen shape, kept as scene data; nothing reads them.
struct PlayAreaOffsets {
  float SuperWide = 0;
  float Wide = 0;
  float Tablet = 0;
  float Iphone4 = 0;

  static void Describe(Engine::RecordFields<PlayAreaOffsets>& fields);
};

}  // namespace Tessary
