#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Tessary {

/// The onboarding's pointing finger.
class FingerPanel : public Engine::ComponentOf<FingerPanel> {
 public:
  static void Describe(Engine::Fields<FingerPanel>& fields);

  /// The pointer object; on the overlay canvas, so its x and y are screen pixels.
  Engine::Handle<Engine::Object> Pointer;
  /// In its plonk state; true only while the pointer is active too.
  bool isPlonking() const;
  void SetPlonking(bool plonking) { plonking_ = plonking; }
  Engine::Vector3 pointPos() const;

  /// Puts the finger in its off state and, from then on, back into it whenever a modal panel opens. The interface
  /// root calls it once, on its first frame.
  void Init();
  /// The off state: pointer hidden, not plonking.
  void Hide();

 private:
  bool plonking_ = false;
  bool listening_ = false;
};

}  // namespace Tessary
