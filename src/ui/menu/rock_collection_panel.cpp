/*
 * Fills one collection's panel from its data: backdrop colour, picture layers, rock slots and the
 * title with its count. `Initialize` sets `Index` first because the backdrop colour is chosen from
 * it, then gathers the buttons that `PopulateRocks` fills slot by slot. `Collection` is stored
 * after the slots are filled, and the title is written last from both. Until then
 * `UpdateDividerText` returns at once, so a language change or an activation does no harm to a
 * panel that has no data yet.
 */
#include "ui/menu/rock_collection_panel.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "data/library/rock_create_state.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/core/failure.h"
#include "engine/localization/localization.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"
#include "game/app/app_manager.h"
#include "platform/log.h"
#include "ui/layout/image_extensions.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/shell/ui_sprites.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

void RockCollectionPanel::Describe(Engine::Fields<RockCollectionPanel>& fields) {
  fields.Field("BackgroundFar", &RockCollectionPanel::BackgroundFar)
      .Field("BackgroundNear", &RockCollectionPanel::BackgroundNear)
      .Field("Backdrop", &RockCollectionPanel::Backdrop)
      .Field("FallbackScenery", &RockCollectionPanel::FallbackScenery)
      .Field("Divider", &RockCollectionPanel::Divider)
      .Field("DividerText", &RockCollectionPanel::DividerText)
      .Field("BackdropColors", &RockCollectionPanel::BackdropColors);
}

void RockCollectionPanel::Awake() {
  Index = -1;
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  // The listener captures a handle and tests it on each call, so it does not reach through a raw
  // pointer to a panel that is gone. The returned id is kept because `OnDestroy` needs it to
  // unsubscribe.
  const Engine::Handle<RockCollectionPanel> self(this);
  languageListener_ = AppManager::Localization().AddListener([self](const std::string&) {
    if (RockCollectionPanel* panel = self.Get()) panel->UpdateDividerText();
  });
}

void RockCollectionPanel::OnDestroy() { AppManager::Localization().RemoveListener(languageListener_); }

// The completed count is taken only when the title is written, so activation writes it again to
// pick up rocks finished while the panel was inactive.
void RockCollectionPanel::OnEnable() {
  if (Collection) UpdateDividerText();
}

RockCollectionPanel& RockCollectionPanel::Initialize(std::shared_ptr<ThemedRockCollection> collection, int index) {
  Platform::Log::Info(fmt::format("RockCollectionPanel: Initializing: collectionIndex={} [{}]", index, Name()));
  // Thrown before any field changes, so a null collection leaves the panel as it was.
  if (!collection) throw Engine::NullError("attempted to initialize collection panel with null data.");
  Index = index;
  ShowBackground(*collection);
  // Emptied first so that a second call does not list each button twice.
  RockSelectionButtons.clear();
  for (CollectionRockButton* button : GetObject().GetComponentsInChildren<CollectionRockButton>(true))
    RockSelectionButtons.emplace_back(button);
  // Must run before the move on the next line: a moved-from pointer is null, and `PopulateRocks`
  // would return no buttons.
  activeButtons_ = PopulateRocks(collection);
  Collection = std::move(collection);
  UpdateDividerText();
  return *this;
}

void RockCollectionPanel::ShowBackground(const ThemedRockCollection& collection) {
  if (Engine::Image* backdrop = Backdrop.Get(); backdrop && !BackdropColors.empty()) {
    // The clamp keeps an index of -1 from turning into a huge unsigned number. With 3 colours,
    // index 4 takes colour 1.
    const auto slot = static_cast<std::size_t>(std::max(Index, 0)) % BackdropColors.size();
    backdrop->SetColor(BackdropColors[slot]);
  }
  // Collected with `|=`, which does not short-circuit, so the near layer is loaded even when the
  // far one already succeeded. One loaded layer is enough to hide the fallback scenery.
  bool pictured = false;
  if (collection.Background) {
    // A layer without a picture stays as authored (transparent), so the backdrop shows through.
    if (Engine::Image* far = BackgroundFar.Get()) pictured |= ShowLayer(*far, collection.Background->FarSprite);
    if (Engine::Image* near = BackgroundNear.Get()) pictured |= ShowLayer(*near, collection.Background->NearSprite);
  }
  if (Engine::Object* scenery = FallbackScenery.Get()) scenery->SetActive(!pictured);
}

bool RockCollectionPanel::ShowLayer(Engine::Image& layer, const BackgroundSprite& picture) {
  auto sprite = UiSprites::Load(picture.Image);
  const auto* shape = dynamic_cast<const Engine::RectTransform*>(&layer.GetTransform());
  if (!sprite || !shape) return false;
  const Engine::Vector2 size = shape->Rect().Size();
  // A shape without area skips the crop, which would otherwise divide by zero, and the picture is
  // shown whole.
  if (size.x > 0 && size.y > 0) {
    // The band keeps the picture's full width and takes the layer's proportions. A 400 by 200
    // layer over a 1000 by 2000 picture gives height 500 and y = min(1500, 240) = 240. If the
    // picture is only 520 high, y = min(20, 62.4) = 20, so the band never passes the top edge.
    Engine::Rect& band = sprite->Rect;
    const float height = std::min(band.height, band.width * size.y / size.x);
    // Rows count from the bottom: the band ends a little above the picture's foot.
    band.y = std::min(band.height - height, band.height * 0.12F);
    // Assigned last, because the offset above is worked out from the full height.
    band.height = height;
  }
  ImageExtensions::Activate(layer, *sprite);
  layer.SetColor(picture.Color);
  return true;
}

std::vector<CollectionRockButton*> RockCollectionPanel::PopulateRocks(
    const std::shared_ptr<ThemedRockCollection>& collection) {
  std::vector<CollectionRockButton*> filled;
  if (!collection) return filled;
  const auto& rocks = collection->Rocks();
  for (std::size_t i = 0; i < rocks.size(); ++i) {
    // The `try` sits inside the loop so that one bad rock does not stop the rest. A skipped rock
    // leaves no gap in `filled`, so after a failure a position there no longer equals the rock's
    // index.
    try {
      if (i >= RockSelectionButtons.size())
        throw Engine::RangeError("rocks in collection exceed rock preview items: collection=" +
                                 collection->AssetName());
      CollectionRockButton& slot = RockSelectionButtons[i].Required();
      filled.push_back(&slot.Disable().Initialize(rocks[i], collection));
    } catch (const std::exception& failure) {
      Platform::Log::Warning(std::string("RockCollectionPanel: ") + failure.what() + " [" + Name() + "]");
    }
  }
  return filled;
}

void RockCollectionPanel::UpdateDividerText() {
  if (!Collection) return;
  // A button without a rock counts towards the total but not as completed. Two finished rocks
  // among five active buttons give "(2/5)".
  const auto completed = std::ranges::count_if(activeButtons_, [](const CollectionRockButton* button) {
    return button->Rock && RockCreateState::CheckCreateDoneAtLeastOnce(button->Rock->PrefabId());
  });
  if (Engine::Text* text = DividerText.Get())
    text->SetText(fmt::format("{} ({}/{})", UiTexts::Get(Collection->DisplayName), completed, activeButtons_.size()));
}

}  // namespace Tessary
