#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Text;
}

namespace Tessary {

/// The prompt that asks the player to update the game from the store. A forced prompt has no close button and,
/// once forced, stays forced for the panel's life.
class UpdatePanel : public Engine::ComponentOf<UpdatePanel> {
 public:
  static constexpr std::string_view DefaultMessage = "Update now for the latest features and newest plonkets!";

  static void Describe(Engine::Fields<UpdatePanel>& fields);

  /// Children "Message" and "CloseBtn", bound by name when the panel is created unless scene data set them.
  Engine::Handle<Engine::Text> Message;
  Engine::Handle<Engine::Object> CloseBtn;

  bool IsActive() const;
  void SetIsActive(bool active);
  bool Forced() const { return forced_; }

  /// Shows the prompt with `message`, or the localised default phrase when there is none. The close button shows
  /// exactly while the prompt is not forced.
  void Show(bool force, const std::optional<std::string>& message = std::nullopt);
  /// The store button: opens the game's store page, and hides the prompt unless it is forced.
  void OnUpdateClick();
  /// The close button.
  void Close() { SetIsActive(false); }

 protected:
  void Awake() override;

 private:
  bool forced_ = false;
};

}  // namespace Tessary
