/*
 * Connects the foundation to the engine in two steps: one makes its component types known to the
 * registry, the other hooks key input, UI raycasting and the main-thread dispatcher into the
 * running application.
 */
#include "foundation/foundation_setup.h"

#include "engine/app/application.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/event_system.h"
#include "foundation/animation/animation_utils.h"
#include "foundation/animation/fade_animation.h"
#include "foundation/animation/scale_animation.h"
#include "foundation/animation/ui_tween_animation.h"
#include "foundation/behaviours/button_with_alpha.h"
#include "foundation/behaviours/display_behaviours.h"
#include "foundation/behaviours/key_input.h"
#include "foundation/behaviours/lifecycle_events.h"
#include "foundation/behaviours/pointer_behaviours.h"
#include "foundation/behaviours/position_behaviours.h"
#include "foundation/behaviours/quit_on_escape.h"
#include "foundation/dispatch/game_coroutine.h"
#include "foundation/dispatch/main_thread_dispatcher.h"

namespace Kelvorin {

// A component type missing from this list can't be named by scene data, so a new foundation
// component needs its own line here.
void RegisterFoundationComponents(Engine::TypeRegistry& registry) {
  registry.Register<SDK::MainThreadDispatcher>();
  registry.Register<Extended::Common::Components::GameCoroutine>();
  registry.Register<KelvorinSDK>();
  registry.Register<UITweenAnimation>();
  registry.Register<FadeAnimation>();
  registry.Register<ScaleAnimation>();
  registry.Register<AnimationUtils>();
  registry.Register<PointerUpDownNotifier>();
  registry.Register<KelvorinEventTrigger>();
  registry.Register<CopyToClipboard>();
  registry.Register<QuitOnEscape>();
  registry.Register<SerializedEventCaller>();
  registry.Register<SpriteAnimation>();
  registry.Register<PositionFollow>();
  registry.Register<ComponentEvent>();
  registry.Register<ComponentTimedEvent>();
  registry.Register<CopyPosition>();
  registry.Register<FramerateDisplay>();
  registry.Register<ButtonWithAlpha>();
}

void AttachFoundation(Engine::Application& application) {
  // Events are fed to KeyInput as they arrive, while the pass below marks the frame's start ahead
  // of Update. Both lambdas capture nothing, so they hold no reference that could outlive its
  // target.
  application.AddEventListener([](const Platform::Event& event) { KeyInput::Feed(event); });
  application.AddPass(Engine::Application::Phase::BeforeUpdate, [] { KeyInput::BeginFrame(); });
  Engine::EventSystem::SetRaycaster(AlphaTestedRaycast);
  // Load reuses a living dispatcher, but the listener and the pass above have no such guard, which
  // is why this function must run once.
  SDK::MainThreadDispatcher::Load();
}

}  // namespace Kelvorin
