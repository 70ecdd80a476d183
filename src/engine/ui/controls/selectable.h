#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system_handlers.h"

namespace Engine {

class Graphic;

/// The tints a selectable's graphic takes in each state, multiplied into the colour it had when it was taken on.
struct ColorBlock {
  Color Normal = Color::White();
  Color Highlighted{0.96F, 0.96F, 0.96F, 1};
  Color Pressed{0.78F, 0.78F, 0.78F, 1};
  Color Disabled{0.78F, 0.78F, 0.78F, 0.5F};
  /// Scales every tint; tints may brighten above 1 with it.
  float ColorMultiplier = 1;
  /// Real seconds a change of tint or press scale takes.
  float FadeDuration = 0.1F;
  static void Describe(RecordFields<ColorBlock>& fields);
  bool operator==(const ColorBlock&) const = default;
};

enum class SelectableTransition { None, ColorTint };

/// Base of the controls a finger presses. Highlighted while a finger (or the hovering mouse) is over it, pressed
/// while one that went down on it is over it, disabled while it or a `CanvasGroup` above it is not interactable.
class Selectable : public ComponentOf<Selectable>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  static void Describe(Fields<Selectable>& fields);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Its own switch, and every enabled canvas group above allows it.
  bool IsInteractable() const;

  SelectableTransition Transition() const { return transition_; }
  void SetTransition(SelectableTransition transition);
  /// The graphic that takes the tint; the object's own graphic when none is set at wake-up.
  Handle<Graphic> TargetGraphic() const { return target_; }
  void SetTargetGraphic(Handle<Graphic> graphic);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  /// The object's scale while pressed, as a factor of its resting scale; 1 leaves it.
  float PressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }

  State CurrentState() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Look {
    Color Tint = Color::White();
    float Scale = 1;
    bool operator==(const Look&) const = default;
  };
  Look LookOf(State state) const;
  void Show(const Look& look);
  void TakeGraphic();

  bool interactable_ = true;
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  Handle<Graphic> target_;
  ColorBlock colors_;
  float pressedScale_ = 1;

  int pointersDown_ = 0;
  int pointersInside_ = 0;
  Color baseColor_ = Color::White();
  Vector3 baseScale_{1};
  State shown_ = State::Normal;
  Look from_, to_, now_;
  float fade_ = 1;
};

template <>
struct EnumNames<SelectableTransition> {
  static constexpr std::pair<SelectableTransition, const char*> Table[] = {
      {SelectableTransition::None, "None"}, {SelectableTransition::ColorTint, "ColorTint"}};
};

}  // namespace Engine
