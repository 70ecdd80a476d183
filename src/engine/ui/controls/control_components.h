#pragma once

namespace Engine {

class Application;
class TypeRegistry;

/// Registers the controls and layout components with `registry`. Call once at start-up, after the UI's own.
void RegisterControlComponents(TypeRegistry& registry);

/// Hooks input, the event system and the layout pass into the frame, in that order.
void AttachControls(Application& application);

}  // namespace Engine
