#pragma once

#include "engine/app/scene_step.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "services/runtime/service_hub.h"

namespace TestSupport {

/// One frame of `seconds` as the game runs it with its screens: the outside services, the fingers and the UI's
/// events before the scene's update, the layout after it. The caller moves its own clock first.
inline void StepUiFrame(double seconds) {
  Engine::StepScene(
      seconds,
      [] {
        if (Services::ServiceHub::Exists()) Services::ServiceHub::Current().Frame();
        Engine::Input::Update(Engine::Time::UnscaledDeltaTime());
        Engine::EventSystem::Process();
      },
      Engine::NoStep{}, [] { Engine::LayoutRebuilder::RebuildDirty(); });
}

}  // namespace TestSupport
