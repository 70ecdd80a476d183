#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Tessary {

class CreateElementBackground;
class CreateElementPlonketProto;
class PlonketData;

/// An older gallery card of an object prototype: its label, its painted icon (the saved painting's) or its plain
/// one, a background of three layers over a colour, and a grow-in when the prototype has just been unlocked.
///
/// Children, bound by name when the card is created: "Label" and its effects "LabelOutline" and "LabelShadow"
/// (graphics drawn behind it; texts among them take the label's text), "IconUnpainted" (image), "IconPainted" (raw
/// image), "NewBadge" (canvas group), "CardBackground", "ImageBG", "ImageOverlay", "ImageFar", "ImageNear". Its own
/// canvas group shows and hides it, and its own button is the card's; while that button is held the card sits a
/// little smaller.
class ProtoCard : public Engine::ComponentOf<ProtoCard> {
 public:
  static void Describe(Engine::Fields<ProtoCard>& fields);

  static inline const Engine::Color LockedIconColor{0.9F, 0.9F, 0.9F, 0.4F};
  static inline const Engine::Color UnlockedIconColor = Engine::Color::White();
  static inline const Engine::Color LockedLabelColor{0.86F, 0.85F, 0.83F, 1};
  static inline const Engine::Color UnlockedLabelColor = Engine::Color::White();
  static inline const Engine::Color LockedLabelEffectColor{0.44F, 0.44F, 0.4F, 1};
  static inline const Engine::Color UnlockedLabelEffectColor{0.23F, 0.165F, 0.352F, 1};
  static inline const Engine::Color UnlockedCardBGColor = Engine::Color::White();
  /// The hex colour "4C4C4C".
  static inline const Engine::Color LockedLevelCardBGColor = Engine::Color::FromHex("#4C4C4C").value();
  static inline const Engine::Color LockedLevelLabelColor{0, 0, 0, 0};
  static inline const Engine::Color LockedLevelIconColor{0, 0, 0, 0.27F};
  /// Seconds of one grow-in, and between the grow-ins of neighbouring cards of a level after the first wait.
  static constexpr float CardGrowDuration = 0.5F;
  static constexpr float CardGrowInterval = 0.3F;
  static constexpr float CardGrowFirstInterval = 0.4F;
  /// The press scale, as a share of the resting scale.
  static constexpr float ClickedScale = 0.97F;

  /// Resource paths of the card's background picture when greyed and when not.
  std::string LockedBG;
  std::string UnlockedBG;

  std::shared_ptr<CreateElementPlonketProto> proto;
  Engine::Handle<Engine::CanvasGroup> main;
  Engine::Handle<Engine::Text> Label;
  Engine::Handle<Engine::Graphic> LabelOutline;
  Engine::Handle<Engine::Graphic> LabelShadow;
  Engine::Handle<Engine::Image> IconUnpainted;
  Engine::Handle<Engine::RawImage> IconPainted;
  Engine::Handle<Engine::Image> CardBackground;
  Engine::Handle<Engine::CanvasGroup> NewBadge;
  Engine::Handle<Engine::Button> cardButton;
  /// The background the card was authored with: `ImageBG`'s colour.
  std::shared_ptr<CreateElementBackground> defaultBackground;
  Engine::Handle<Engine::Image> ImageBG;
  Engine::Handle<Engine::Image> ImageOverlay;
  Engine::Handle<Engine::Image> ImageFar;
  Engine::Handle<Engine::Image> ImageNear;
  /// The saved painting of the prototype's rock; none while it was never painted.
  std::shared_ptr<PlonketData> plonketData;
  bool lockedInLevel = false;
  bool growing = false;
  bool ready = false;
  bool followCard = false;
  Engine::Handle<ProtoCard> cardToFollow;
  Engine::Vector3 localScaleDef{1};
  Engine::Vector3 localScaleClicked{1};

  /// Once: binds the parts, whites `ImageBG` and keeps its colour as `defaultBackground`, and switches the plain
  /// icon's material effect full on.
  void Init();

  const std::shared_ptr<CreateElementPlonketProto>& Proto() const { return proto; }
  /// Shows the prototype: greyed out for one kept shut by its level, else with its painting's icon and label, and
  /// growing in when it has just been unlocked in the current level of the prototype tab. Null hides the card.
  void SetProto(std::shared_ptr<CreateElementPlonketProto> element);
  /// The greyed or the plain colour scheme; the icon not in use goes transparent.
  void SetColors(bool isGrayed);
  /// The background's colour and three layers; a layer without a picture goes transparent.
  void SetBackground(const CreateElementBackground& background);

  /// Grows the card from nothing to its size along a soft overshoot, `delay` seconds from now, over `duration`.
  Engine::Routine GrowCR(float duration, float delay);
  void StartGrow();
  /// Ends a grow-in at full size.
  void StopGrow();
  void Hide();
  void HideBadges();
  /// The card's tap: a card with a saved painting leaves the collection menu and opens it.
  void OnSelect();
  /// From now on the card copies `card`'s position every frame, after the others have moved.
  void FollowCardPosition(ProtoCard* card);
  void OpenProto() {}

 protected:
  void Awake() override { Init(); }
  void Update() override;
  void LateUpdate() override;

 private:
  void Show();
  void SetLabelText(const std::string& text);
  void SetLabelEffectColor(Engine::Color color);
  void SetIcon();
  Engine::Routine ForgetLastCreatedNextFrame();

  bool initialized_ = false;
  /// The painted icon is the one in use.
  bool paintedIcon_ = false;
  bool pressed_ = false;
  Engine::RoutineHandle grow_;
};

}  // namespace Tessary
