#pragma once

namespace Engine {

class Application;

/// Feeds the application's platform events to `Input` and updates it at the start of every frame, before Update.
void AttachInput(Application& application);

}  // namespace Engine
