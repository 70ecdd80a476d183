#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

class PlayMenuPanel;

/// Which controls the play screen shows under a finished painting.
enum class PlayMenuMode { ContinuePanel = 0, SharePanel = 1 };

/// The play screen: the rock stays on screen and the play menu around it offers what to do with the painting.
/// When created it binds its fields by child name and hides the menu and the header.
class PlayArea : public Engine::ComponentOf<PlayArea> {
 public:
  using PlayMenuMode = Tessary::PlayMenuMode;

  static void Describe(Engine::Fields<PlayArea>& fields);

  /// Hidden when created and never shown by code.
  Engine::Handle<Engine::RectTransform> PlayHeaderPanel;
  Engine::Handle<Tessary::PlayMenuPanel> PlayMenuPanel;
  /// Raised each time the play controls show.
  Kelvorin::Extended::Common::Data::PublicEvent<PlayMenuMode> PlayMenuActivated;

  /// Forwards to `PlayMenuPanel::Initialize`.
  void Initialize();
  /// Shows the menu in the layout of `mode` and raises `PlayMenuActivated`. The first continue panel of a new
  /// player (the "CreateDone" count at most 1) leaves out share, repaint and the mode switch while the remote
  /// "ForceOnboarding" holds.
  void ShowControlsPanel(PlayMenuMode mode);
  /// Deactivates the play menu panel.
  void HideControlsPanel();

 protected:
  void Awake() override;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::PlayMenuMode> {
  static constexpr std::pair<Tessary::PlayMenuMode, const char*> Table[] = {
      {Tessary::PlayMenuMode::ContinuePanel, "ContinuePanel"}, {Tessary::PlayMenuMode::SharePanel, "SharePanel"}};
};
