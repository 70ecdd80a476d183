#pragma once

#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

class CreateArea;
class PlayArea;

/// The root of the game's main interface; other components reach its screens through it.
class TessaryUI : public Kelvorin::SDK::SingletonComponent<TessaryUI> {
 public:
  static void Describe(Engine::Fields<TessaryUI>& fields);

  Engine::Handle<CreateArea> Create;
  Engine::Handle<PlayArea> Play;
};

}  // namespace Tessary
