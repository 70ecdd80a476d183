/*
 * Binds a palette button to one catalogue element and dresses its child objects to match the
 * element's kind. `SetElementData` is the general entry: it clears the selection, dispatches on
 * the element's runtime type and renames the object. A colour group that isn't shown as a header
 * passes its colours on to sub-buttons, which go through the same entry. Clicks take the opposite
 * path, from the bound element to the create area's palette. Child handles are looked up lazily
 * and kept, and a missing child just skips its part of the visuals.
 */
#include "ui/palette/create_element_button.h"

#include <string>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/create_element_plonket_color.h"
#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/legacy/game_utils_text.h"
#include "platform/log.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/shell/animator_parameters.h"
#include "ui/shell/tessary_ui.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {
namespace {

// Catalogue colours are used for their tint alone; whatever alpha they carry is replaced, so a
// swatch can't turn out translucent.
Engine::Color Opaque(Engine::Color color) {
  color.a = 1;
  return color;
}

void SetChildText(Engine::Object& root, std::string_view name, const std::string& text) {
  if (auto* label = GameUtils::DeepChild<Engine::Text>(root, name)) label->SetText(text);
}

// When the sprite doesn't load, the child keeps the picture it had.
void SetChildPicture(Engine::Object& root, std::string_view name, const std::string& path) {
  if (auto* picture = GameUtils::DeepChild<Engine::Image>(root, name))
    if (auto sprite = UiSprites::Load(path)) picture->SetSprite(*sprite);
}

// Returns null after logging when there is no create area or it has no palette, so callers must
// test the result.
ColorPalette* CreatePalette() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  ColorPalette* palette = create ? create->ColorPalette.Get() : nullptr;
  if (!palette) Platform::Log::Warning("CreateElementButton: the create area has no colour palette");
  return palette;
}

}  // namespace

void CreateElementButton::Describe(Engine::Fields<CreateElementButton>& fields) {
  fields.Field("isColorGroupHeader", &CreateElementButton::isColorGroupHeader)
      .Field("SubButtons", &CreateElementButton::SubButtons)
      .Field("selectObject", &CreateElementButton::selectObject)
      .Field("Badge", &CreateElementButton::Badge)
      .Field("NewBadge", &CreateElementButton::NewBadge)
      .Field("overlayImage", &CreateElementButton::overlayImage)
      .Field("image", &CreateElementButton::image)
      .Field("image2", &CreateElementButton::image2)
      .Operation("SetSelected", &CreateElementButton::SetSelected)
      .Operation("SetPlonketColorName", &CreateElementButton::SetPlonketColorName)
      .Operation("SetColor", &CreateElementButton::SetColor)
      .Operation("SetColorGroup", &CreateElementButton::SetColorGroup);
}

void CreateElementButton::SetElementData(const std::shared_ptr<CreateElement>& element, std::string_view namePrefix,
                                         bool keepName) {
  // Compares pointers, not contents. A fresh button holds null, so binding null to it also returns
  // here, before any renaming or clearing of the mark.
  if (element == createElement) return;
  BindAnimation();
  // A reused button must not carry the previous element's selection over to the new one.
  SetSelected(false);
  std::string prefix;
  std::string name = element ? element->Name() : std::string();
  Engine::Object& root = GetObject();
  if (auto color = std::dynamic_pointer_cast<CreateElementPlonketColor>(element)) {
    SetPlonketColorData(color);
    prefix = "PlonketColorButton";
  } else if (auto proto = std::dynamic_pointer_cast<CreateElementPlonketProto>(element)) {
    createElement = proto;
    SetChildText(root, "Label", proto->ButtonLabelText());
    SetChildPicture(root, "Image", proto->buttonImage);
    prefix = "PlonketProtoButton";
  } else if (auto background = std::dynamic_pointer_cast<CreateElementBackground>(element)) {
    SetBackgroundData(background);
    prefix = "PlonketBackgroundButton";
  } else if (auto group = std::dynamic_pointer_cast<CreateElementColorGroup>(element)) {
    createElement = group;
    if (isColorGroupHeader) {
      if (Engine::Object* icon = GameUtils::DeepChild(root, "Icon")) {
        const auto sprite = UiSprites::Load(group->buttonImage);
        // A header whose group has no loadable picture hides its icon rather than showing an old
        // one.
        icon->SetActive(sprite.has_value());
        if (auto* picture = icon->GetComponent<Engine::Image>(); picture && sprite) picture->SetSprite(*sprite);
      }
      prefix = "PlonketColorGroupHeader";
    } else {
      BindGroup(group);
      prefix = "PlonketColorGroup";
    }
  } else {
    createElement = element;
    if (element) {
      SetChildPicture(root, "Image", element->buttonImage);
      SetChildText(root, "Text", element->ButtonLabelText());
      // Other kinds are named by their label instead of `Name()`, with line breaks flattened so
      // that the object name stays on one line.
      name = GameUtils::ReplaceNewlinesWithSpaces(element->ButtonLabelText());
    }
    prefix = std::string(namePrefix);
  }
  // A paint colour named "Teal" gives "PlonketColorButton-Teal". An element of another kind with
  // no `namePrefix` leaves the prefix empty, and the object keeps its name.
  if (!keepName && !prefix.empty()) root.SetName(prefix + "-" + name);
}

// Pairs sub-buttons with colours by index. With five sub-buttons and three colours, indices 0 to 2
// are bound and 3 and 4 are hidden; with seven colours, the last two get no button. No sub-buttons
// are created here.
void CreateElementButton::BindGroup(const std::shared_ptr<CreateElementColorGroup>& group) {
  if (!subButtonsFound_ && SubButtons.empty()) {
    if (Engine::Transform* holder = GameUtils::FindChildByName(GetTransform(), "SubButtons"))
      for (CreateElementButton* button : holder->GetObject().GetComponentsInChildren<CreateElementButton>(true))
        SubButtons.emplace_back(button);
  }
  // Set even when the search found nothing, so the hierarchy is searched at most once per button.
  subButtonsFound_ = true;
  for (size_t i = 0; i < SubButtons.size(); ++i) {
    CreateElementButton* button = SubButtons[i].Get();
    // An empty handle still uses up its index, so the colours after it keep their positions.
    if (!button) continue;
    const bool used = i < group->colors.size();
    // Activated before binding, because the `SetSelected(false)` inside `SetElementData` reaches
    // an animator only while its object is active in the hierarchy.
    button->GetObject().SetActive(used);
    if (used) button->SetElementData(group->colors[i], "", false);
  }
}

// Called directly, this skips the same-element check, the clearing of the mark and the renaming
// that `SetElementData` adds. A null colour clears the binding but leaves the visuals as they
// were.
void CreateElementButton::SetPlonketColorData(const std::shared_ptr<CreateElementPlonketColor>& color) {
  createElement = color;
  if (!color) return;
  if (Engine::Image* pattern = ChildImage(image, "Image")) {
    const auto sprite = color->GetPattern();
    // A colour without a pattern still assigns a sprite, the default one, so the pattern of an
    // earlier colour doesn't linger under the new tint.
    pattern->SetSprite(sprite ? sprite->ToSprite() : Engine::Sprite{});
    pattern->SetColor(Opaque(color->color));
  }
  if (Engine::Image* second = ChildImage(image2, "Image2")) second->SetColor(Opaque(color->color2));
  const auto group = color->Group();
  // A colour without a group passes no sprite, which hides any overlay left from the previous
  // binding.
  SetOverlay(group ? UiSprites::Load(group->colorOverlay) : std::nullopt);
  BindAnimation();
  // The controller is checked first because the state query and the trigger are meant for an
  // animator that has one loaded.
  if (Engine::Animator* animation = animator_.Get();
      animation && animation->LoadedController() && animation->CurrentStateInfo().Name != "AlmostStarted")
    AnimatorParameters::SetTrigger(*animation, "Appear");
}

void CreateElementButton::SetPlonketColorName(const std::string& colorName) {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  auto color = catalogue ? catalogue->GetColorByName(colorName) : nullptr;
  if (!color) {
    Platform::Log::Warning("CreateElementButton: no catalogue colour named " + colorName + " [" + Name() + "]");
    return;
  }
  // Going through `SetElementData` means the button is also renamed after the colour, and asking
  // for the colour already bound does nothing.
  SetElementData(color);
}

void CreateElementButton::SetBackgroundData(std::shared_ptr<CreateElementBackground> background) {
  createElement = std::move(background);
}

// The cast yields an empty pointer both for another kind and for an unbound button; otherwise the
// result shares ownership of the element.
std::shared_ptr<CreateElementPlonketColor> CreateElementButton::PlonketColor() const {
  return std::dynamic_pointer_cast<CreateElementPlonketColor>(createElement);
}

std::shared_ptr<CreateElementColorGroup> CreateElementButton::ColorGroup() const {
  return std::dynamic_pointer_cast<CreateElementColorGroup>(createElement);
}

std::shared_ptr<CreateElementPlonketProto> CreateElementButton::PlonketProto() const {
  return std::dynamic_pointer_cast<CreateElementPlonketProto>(createElement);
}

std::shared_ptr<CreateElementBackground> CreateElementButton::Background() const {
  return std::dynamic_pointer_cast<CreateElementBackground>(createElement);
}

// The mark's own active flag is the stored selection. `ActiveSelf` ignores the parents, so a
// selected button under a hidden panel still reports true. This doesn't search for the mark, so it
// reports false until `selectObject` is set by scene data or `BindAnimation`.
bool CreateElementButton::selected() const {
  const Engine::Object* mark = selectObject.Get();
  return mark && mark->ActiveSelf();
}

void CreateElementButton::SetSelected(bool value) {
  BindAnimation();
  if (Engine::Object* mark = selectObject.Get()) mark->SetActive(value);
  if (Engine::Animator* animation = animator_.Get(); animation && animation->GetObject().ActiveInHierarchy())
    AnimatorParameters::SetBool(*animation, "Selected", value);
}

void CreateElementButton::SetOverlay(const std::optional<Engine::Sprite>& sprite) {
  Engine::Image* overlay = ChildImage(overlayImage, "Overlay");
  if (!overlay) return;
  overlay->GetObject().SetActive(sprite.has_value());
  if (sprite) overlay->SetSprite(*sprite);
}

void CreateElementButton::SetShowTutorialBG(bool show) {
  if (Engine::Transform* background = GameUtils::FindChildByName(GetTransform(), "TutorialBG"))
    background->GetObject().SetActive(show);
}

void CreateElementButton::UpdateBadge(bool) {
  if (!Badge) Badge = GameUtils::DeepChild<Engine::Image>(GetObject(), "Badge");
  if (!NewBadge) NewBadge = GameUtils::DeepChild(GetObject(), "NewBadge");
  if (!Badge || !NewBadge) return;
  Badge->GetObject().SetActive(false);
  NewBadge->SetActive(false);
}

CreateElementButton& CreateElementButton::Clone() {
  Engine::Object& copy = Engine::Object::Instantiate(GetObject(), GetTransform().Parent());
  // The dereference relies on the copy carrying the same component as the object it was made from.
  return *copy.GetComponent<CreateElementButton>();
}

Engine::Animator* CreateElementButton::Animator() {
  BindAnimation();
  return animator_.Get();
}

// `PlonketColor()` is null when the button holds no paint colour, and the palette then receives
// that null.
void CreateElementButton::SetColor() {
  if (ColorPalette* palette = CreatePalette()) palette->SetColor(PlonketColor(), true);
}

void CreateElementButton::SetColorGroup() {
  if (ColorPalette* palette = CreatePalette()) palette->ScrollToGroup(ColorGroup(), true, false, true);
}

// A handle that is still empty is looked up again on each call, so a child added later is picked
// up.
void CreateElementButton::BindAnimation() {
  if (!animator_) animator_ = GetComponent<Engine::Animator>();
  if (!selectObject) selectObject = GameUtils::DeepChild(GetObject(), "Selected");
}

// `entry` is the caller's own field, taken by reference so that the child found here is kept for
// the next call.
Engine::Image* CreateElementButton::ChildImage(Engine::Handle<Engine::Image>& entry, std::string_view name) {
  if (!entry) entry = GameUtils::DeepChild<Engine::Image>(GetObject(), name);
  return entry.Get();
}

}  // namespace Tessary
