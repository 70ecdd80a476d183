/*
 * Fills one category tab's label and icon, keeps its selection flag in step with the animator, and
 * hands its category to the create area's palette on a click. The setters and the click handler
 * bind handles through `Init` first, so they also work before `Awake` has run. The category comes
 * from `SetCategory` or, by name, from the catalogue on request.
 */
#include "ui/palette/color_category_tab.h"

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/plonket_create_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/shell/animator_parameters.h"
#include "ui/shell/tessary_ui.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {

void ColorCategoryTab::Describe(Engine::Fields<ColorCategoryTab>& fields) {
  fields.Field("CategoryLabel", &ColorCategoryTab::CategoryLabel)
      .Field("CategoryIcon", &ColorCategoryTab::CategoryIcon)
      .Field("CategoryName", &ColorCategoryTab::CategoryName)
      .Operation("SetSelected", &ColorCategoryTab::SetSelected)
      .Operation("OnPress", &ColorCategoryTab::OnPress);
}

void ColorCategoryTab::Init() {
  if (ready_) return;
  // Set before the search, so a child or animator missing now stays unbound; the methods below
  // check each handle for that reason.
  ready_ = true;
  animator_ = GetComponent<Engine::Animator>();
  if (!CategoryLabel) CategoryLabel = GameUtils::DeepChild<Engine::Text>(GetObject(), "CategoryLabel");
  if (!CategoryIcon) CategoryIcon = GameUtils::DeepChild<Engine::Image>(GetObject(), "CategoryIcon");
}

void ColorCategoryTab::SetCategory(std::shared_ptr<CreateElementColorCategory> category) {
  Init();
  catergory_ = std::move(category);
  if (!catergory_) return;
  if (Engine::Text* label = CategoryLabel.Get()) label->SetText(catergory_->ButtonLabelText());
  Engine::Image* icon = CategoryIcon.Get();
  if (!icon) return;
  const auto sprite = UiSprites::Load(catergory_->buttonImage);
  // Without a sprite the icon's whole object is hidden, so a picture left from an earlier category
  // can't show.
  icon->GetObject().SetActive(sprite.has_value());
  if (!sprite) return;
  icon->SetSprite(*sprite);
  icon->SetKind(catergory_->iconType);
}

const std::shared_ptr<CreateElementColorCategory>& ColorCategoryTab::Category() const {
  // A failed lookup isn't remembered: the next call tries again, so a catalogue that becomes
  // available later still resolves the name.
  if (!catergory_ && !CategoryName.empty())
    if (const PlonketCreateData* catalogue = PlonketCreateData::Instance())
      if (const auto* found = catalogue->allColorCategories.Find(CategoryName)) catergory_ = *found;
  return catergory_;
}

void ColorCategoryTab::SetSelected(bool value) {
  Init();
  // Stored even when the animator can't take the bool yet; `OnEnable` and `Update` send it later
  // from here.
  selected_ = value;
  if (Engine::Animator* animator = animator_.Get(); animator && animator->GetObject().ActiveInHierarchy())
    AnimatorParameters::SetBool(*animator, "Selected", value);
}

void ColorCategoryTab::Update() {
  // Writes only on a mismatch, so an animator that already agrees is left alone.
  Engine::Animator* animator = animator_.Get();
  if (animator && animator->LoadedController() && animator->GetBool("Selected") != selected_)
    AnimatorParameters::SetBool(*animator, "Selected", selected_);
}

void ColorCategoryTab::OnPress() {
  Init();
  CreateArea* create = TessaryUI::CurrentCreateArea();
  if (ColorPalette* palette = create ? create->ColorPalette.Get() : nullptr) palette->SetCategory(Category(), true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

}  // namespace Tessary
