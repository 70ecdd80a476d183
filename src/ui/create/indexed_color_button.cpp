/*
 * Draws one numbered colour swatch and the overlay that shrinks as its areas are painted.
 * Initialize dresses the button from a catalogue colour; afterwards SetProgress only stores a
 * target in `TargetProgress`, and Update moves the overlay's fill towards it frame by frame. The
 * fill is the part still to be painted, so 1 means untouched and 0 finished. Most state methods
 * call Bind first and therefore also work before Initialize.
 */
#include "ui/create/indexed_color_button.h"

#include <algorithm>
#include <string>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/create_element_plonket_color.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/logging/null_guards.h"
#include "platform/log.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

Engine::Color Opaque(Engine::Color color) {
  color.a = 1;
  return color;
}

// Lets a part take a new colour while keeping the transparency set on it in the scene.
Engine::Color WithAlphaOf(Engine::Color color, Engine::Color alphaFrom) {
  color.a = alphaFrom.a;
  return color;
}

// Without loaded settings the default of the settings type is used, so the overlay still moves.
float ProgressRate() {
  const GameSettings* settings = GameSettings::Current();
  return settings ? settings->PaintedByNumbersUI.ButtonProgressMul : PaintByNumbersUIData{}.ButtonProgressMul;
}

}  // namespace

void IndexedColorButton::Describe(Engine::Fields<IndexedColorButton>& fields) {
  fields.Field("_button", &IndexedColorButton::_button)
      .Field("Content", &IndexedColorButton::Content)
      .Field("Number", &IndexedColorButton::Number)
      .Field("Color", &IndexedColorButton::Color)
      .Field("Color2", &IndexedColorButton::Color2)
      .Field("Overlay", &IndexedColorButton::Overlay)
      .Field("Selected", &IndexedColorButton::Selected)
      .Field("Outline", &IndexedColorButton::Outline)
      .Field("Progress", &IndexedColorButton::Progress)
      .Field("Done", &IndexedColorButton::Done)
      .Field("TargetProgress", &IndexedColorButton::TargetProgress)
      .Operation("ForceSelection", &IndexedColorButton::ForceSelection);
}

void IndexedColorButton::Bind() {
  // Makes repeated calls cheap, so methods can call Bind without knowing whether it has run.
  if (bound_) return;
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  if (!_button) _button = GetComponent<Engine::Button>();
  bound_ = true;
}

// Dresses the button anew and can be called again for another colour. The index counts from 0 but
// is shown from 1: index 0 gives the number 1 and an object name starting with
// "IndexedColorButton_1_". A null colour throws before the stored colour and index are replaced.
void IndexedColorButton::Initialize(int index, std::shared_ptr<CreateElementPlonketColor> color) {
  Bind();
  ThrowIfNull(color.get(), "indexed color button needs a colour");
  color_ = std::move(color);
  index_ = index;
  GetObject().SetName("IndexedColorButton_" + std::to_string(index + 1) + "_" + color_->Name());
  SetIndex(index);
  // A failure in here is logged with the index, colour and group and then rethrown, so the caller
  // still sees it. Name, index and number are already set by then.
  try {
    const auto group = color_->Group();
    if (!group) throw Engine::NullError("color without a group: " + color_->Name());
    if (Engine::Image* swatch = Color.Get()) {
      const auto pattern = color_->GetPattern();
      // A colour without a pattern assigns an empty sprite, which clears the pattern of a previous
      // colour.
      swatch->SetSprite(pattern ? pattern->ToSprite() : Engine::Sprite{});
      swatch->SetColor(Opaque(color_->GetColorWithSmoothness()));
    }
    if (Engine::Image* second = Color2.Get()) second->SetColor(Opaque(color_->GetColor2WithSmoothness()));
    if (Engine::Image* overlay = Overlay.Get()) {
      const auto sprite = UiSprites::Load(group->colorOverlay);
      overlay->GetObject().SetActive(sprite.has_value());
      if (sprite) overlay->SetSprite(*sprite);
    }
    if (Engine::Image* outline = Outline.Get())
      outline->SetColor(WithAlphaOf(color_->GetColorWithSmoothness(), outline->Color()));
  } catch (const std::exception&) {
    const auto group = color_->Group();
    Platform::Log::Error("Invalid color: " + std::to_string(index) + " " + GetObject().Name() + ". color [" +
                         color_->Name() + "] group: [" + (group ? group->Name() : std::string()) + "]");
    throw;
  }

  if (Engine::Image* progress = Progress.Get()) progress->GetObject().SetActive(true);
  // The fill is set directly along with the target, so a reused button does not animate from its
  // old progress.
  TargetProgress = 1;
  if (Engine::Image* progress = Progress.Get()) progress->SetFillAmount(TargetProgress);

  // Dark swatches carry a white number, light ones a black one; the overlay matches the swatch.
  const Engine::Color shown = Color ? Color->Color() : Opaque(color_->GetColorWithSmoothness());
  // Weighted brightness, with green counting most: pure red gives 0.299 and a white number, pure
  // green 0.587 and a black one. Exactly 0.5 gives black.
  const float grey = 0.299F * shown.r + 0.587F * shown.g + 0.114F * shown.b;
  if (Engine::Text* number = Number.Get())
    number->SetColor(grey < 0.5F ? Engine::Color::White() : Engine::Color{0, 0, 0, 1});
  if (Engine::Image* progress = Progress.Get()) progress->SetColor(WithAlphaOf(Opaque(shown), progress->Color()));
  if (Engine::Object* done = Done.Get()) done->SetActive(false);
}

Engine::SceneEvent<>& IndexedColorButton::OnClick() {
  Bind();
  return ThrowIfNull(_button.Get())->OnClick;
}

// Raises the click event itself, so listeners run as for a real click; the button's enabled and
// interactable states are not checked here.
void IndexedColorButton::ForceSelection() { OnClick().Invoke(); }

// Does not bind, so it is false until another method has bound the button.
bool IndexedColorButton::IsEnabled() const {
  const Engine::Button* button = _button.Get();
  return button && button->Enabled();
}

// Marks the colour as done: the done mark replaces the number and the button component is
// disabled. Enable reverts all three.
void IndexedColorButton::Disable() {
  Bind();
  if (Engine::Button* button = _button.Get()) button->SetEnabled(false);
  if (Engine::Object* done = Done.Get()) done->SetActive(true);
  if (Engine::Text* number = Number.Get()) number->GetObject().SetActive(false);
}

void IndexedColorButton::Enable() {
  Bind();
  if (Engine::Button* button = _button.Get()) button->SetEnabled(true);
  if (Engine::Object* done = Done.Get()) done->SetActive(false);
  if (Engine::Text* number = Number.Get()) number->GetObject().SetActive(true);
}

// Changes only whether the button can be pressed; number, done mark and enabled state stay, so
// Block and Disable can be undone separately.
void IndexedColorButton::Block() {
  Bind();
  if (Engine::Button* button = _button.Get()) button->SetInteractable(false);
}

void IndexedColorButton::Unblock() {
  Bind();
  if (Engine::Button* button = _button.Get()) button->SetInteractable(true);
}

// Turns painted share into remaining share: 0.25 painted gives a target of 0.75. The overlay
// follows in Update, while ForceProgress jumps there at once.
void IndexedColorButton::SetProgress(float progress) { TargetProgress = 1 - progress; }

void IndexedColorButton::ForceProgress(float progress) {
  SetProgress(progress);
  if (Engine::Image* overlay = Progress.Get()) overlay->SetFillAmount(TargetProgress);
}

void IndexedColorButton::SetIndex(int index) {
  if (Engine::Text* number = Number.Get()) number->SetText(std::to_string(index + 1));
}

void IndexedColorButton::Update() {
  Engine::Image* overlay = Progress.Get();
  if (!overlay) return;
  const float fill = overlay->FillAmount();
  // Each frame covers a share of the remaining gap, so the overlay slows as it nears the target.
  // With a rate of 4 and a 0.05 s frame the share is 0.2, and a fill of 1 with target 0.5 becomes
  // 0.9. The cap at 1 keeps a long frame from overshooting.
  const float step = std::min(1.0F, Engine::Time::DeltaTime() * ProgressRate());
  const float next = fill + (TargetProgress - fill) * std::clamp(step, 0.0F, 1.0F);
  if (next != fill) overlay->SetFillAmount(next);
}

}  // namespace Tessary
