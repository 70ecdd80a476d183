#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// Lays out the square spiral that widens taps as unit cubes in the z = 0 plane, under "Spiral-<Distance>".
class SpiralTest : public Engine::ComponentOf<SpiralTest> {
 public:
  static void Describe(Engine::Fields<SpiralTest>& fields);

  int Distance = 0;
  bool WithCenter = false;

 protected:
  void Start() override;
};

}  // namespace Tessary
