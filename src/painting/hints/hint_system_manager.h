#pragma once

#include <optional>

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

/// The hint system: the hint button of the create area and whether hints are on. It is set up once at launch, and
/// counts as initialised only when that happened in paint by numbers with the remote "HintsEnabled" on; until then
/// the create area keeps the hint button hidden.
class HintSystemManager : public Kelvorin::SDK::SingletonComponent<HintSystemManager> {
 public:
  static constexpr const char* RemoteEnableHintsKey = "HintsEnabled";

  static void Describe(Engine::Fields<HintSystemManager>& fields);

  /// The launch's set-up: finds the create area's "HintButton" in every mode; in paint by numbers reads whether
  /// hints are on. Returns the routine the launch waits for; none, as no hint-gift popup is offered.
  std::optional<Engine::RoutineHandle> Initialize();

  /// The hint button's object; null before set-up or without one.
  Engine::Object* HintButton() const { return _hintButton.Get(); }
  bool HintsEnabled() const { return _hintsEnabled; }
  bool IsInitialized() const { return initialized_; }

 private:
  bool _hintsEnabled = false;
  Engine::Handle<Engine::Object> _hintButton;
  bool initialized_ = false;
};

}  // namespace Tessary
