#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class Object;
}

namespace Tessary {

/// Which controls the play screen shows under a finished painting.
enum class PlayMenuMode { ContinuePanel = 0, SharePanel = 1 };

/// The play screen: a finished painting with its controls panel.
class PlayArea : public Engine::ComponentOf<PlayArea> {
 public:
  using PlayMenuMode = Tessary::PlayMenuMode;

  static void Describe(Engine::Fields<PlayArea>& fields);

  Engine::Handle<Engine::Object> PlayMenuPanel;
  /// Raised each time the play controls show.
  Kelvorin::Extended::Common::Data::PublicEvent<PlayMenuMode> PlayMenuActivated;

  /// Shows the play menu panel in `mode` and raises `PlayMenuActivated`.
  void ShowControlsPanel(PlayMenuMode mode);
  /// Deactivates the play menu panel.
  void HideControlsPanel();
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::PlayMenuMode> {
  static constexpr std::pair<Tessary::PlayMenuMode, const char*> Table[] = {
      {Tessary::PlayMenuMode::ContinuePanel, "ContinuePanel"}, {Tessary::PlayMenuMode::SharePanel, "SharePanel"}};
};
