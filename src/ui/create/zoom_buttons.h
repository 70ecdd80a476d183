#pragma once

#include <functional>

#include "data/settings/ui_settings_data.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Tessary {

/// Shared by the two zoom buttons: the button on the object and a canvas group (added when missing) that shows and
/// hides it without moving the layout.
class ZoomButtonBase : public Engine::ComponentOf<ZoomButtonBase> {
 public:
  static void Describe(Engine::Fields<ZoomButtonBase>& fields);

  /// Read once, on the first frame, from `CreateAreaUIData::GetResetZoomShowType`.
  ResetZoomShowType Show = ResetZoomShowType::Always;

  /// Alpha 1 or 0, and input taken or let through.
  void ToggleButton(bool on);
  bool IsShown() const;

 protected:
  /// Finds the button and the canvas group, adding the group when missing, and runs `onClick` on each click.
  void BindButton(std::function<void()> onClick);
  static ResetZoomShowType ShowTypeInForce();

  Engine::Handle<Engine::CanvasGroup> _group;
  Engine::Handle<Engine::Button> _button;
};

/// Zooms the rock to its default close view. With the show type `Disabled` it always shows; with `OnlyOnZoomed`
/// while the rock is not zoomed, and in paint by numbers only until the number panel's next button shows; with
/// `Always` (the remote default) never, as the reset button is then always there.
class ZoomInButton : public Engine::ComponentOf<ZoomInButton, ZoomButtonBase> {
 public:
  static void Describe(Engine::Fields<ZoomInButton>& fields);

  /// Raised after either zoom button moved the rock, also when there is no rock.
  static inline Kelvorin::Extended::Common::Data::PublicEvent<> OnZoom;

  void ZoomIn();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void NextButtonShowing(bool showing) { _coloringDone = showing; }

  bool _coloringDone = false;
};

/// Takes the rock back to its resting view. With `Always` it always shows, with `OnlyOnZoomed` while the rock is
/// zoomed, with `Disabled` never.
class ResetZoomButton : public Engine::ComponentOf<ResetZoomButton, ZoomButtonBase> {
 public:
  void ResetZoom();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace Tessary
