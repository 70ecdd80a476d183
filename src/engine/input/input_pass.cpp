#include "engine/input/input_pass.h"

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace Engine {

void AttachInput(Application& application) {
  application.AddEventListener([](const Platform::Event& event) { Input::Feed(event); });
  // Ages are real time: a hold still begins while the game is paused.
  application.AddPass(Application::Phase::BeforeUpdate, [] { Input::Update(Time::UnscaledDeltaTime()); });
}

}  // namespace Engine
