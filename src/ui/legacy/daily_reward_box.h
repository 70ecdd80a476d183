#pragma once

#include <cstdint>

#include "data/catalogue/create_element.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Animator;
class MeshRenderer;
class Object;
struct Sprite;
class Transform;
}  // namespace Engine

namespace Tessary {

class CreateElementBackground;

/// The older 3D reward box that opens onto a prototype, a palette or a background. The game keeps it hidden; the
/// rock can take its proxy's pose. Its clips ("Appear", "IdleNoShake", the three "OpenBox-..." and a state tagged
/// "waitClick") come from its animator's controller.
class DailyRewardBox : public Engine::ComponentOf<DailyRewardBox> {
 public:
  static void Describe(Engine::Fields<DailyRewardBox>& fields);

  /// The hash of the animation tag of the state in which the box waits for a tap.
  static const std::uint32_t waitClick;

  // Found among its children when the box is created.
  Engine::Handle<Engine::Transform> PlonketProxy;       // "PlonketProxy"
  Engine::Handle<Engine::Transform> PaletteProxy;       // "Colors"
  Engine::Handle<Engine::Object> Palette;               // "Palette"
  Engine::Handle<Engine::Object> paintbrush;            // "paintbrush"
  Engine::Handle<Engine::MeshRenderer> CaseLid;         // "CaseLid"
  Engine::Handle<Engine::MeshRenderer> BackgroundRoll;  // "BackgroundRoll"
  /// The first animator below the box, inactive objects included.
  Engine::Handle<Engine::Animator> animator;

  CreateElement::ElemType rewardType = CreateElement::ElemType::plonketproto;
  /// The proxy whose pose `AnimatePlonket` hands on.
  Engine::Handle<Engine::Transform> proxy;

  /// Shown in the hierarchy; setting it shows or hides the box together with its add-ons.
  bool IsActive() const;
  void SetIsActive(bool active);
  /// Whether the paintbrush or the palette is shown.
  bool AddOnsVisible() const;
  /// Shows or hides the paintbrush and the palette, where the box has them.
  void SetAddOnsVisible(bool visible);
  /// The animator's current state carries the tag "waitClick".
  bool waitingClick() const;

  void SetToPlonket();
  /// The lid's third material shows `icon`.
  void SetToPalette(const Engine::Sprite& icon);
  /// The roll's material takes the background's colour and its far, near and overlay layers.
  void SetToBackground(const CreateElementBackground& background);

  void IdleNoShake();
  void Appear();
  /// Opens onto the reward kind; nothing for a kind the box cannot hold.
  void OpenBox();

  /// Copies the proxy's pose onto `target`: for a prototype its local scale, position and turn relative to the box;
  /// for a palette its position and turn; nothing for other kinds.
  void AnimatePlonket(Engine::Transform& target) const;

 protected:
  void Awake() override;

 private:
  void Trigger(const char* name) const;
};

}  // namespace Tessary
