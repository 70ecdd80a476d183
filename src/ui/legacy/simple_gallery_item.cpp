/*
 * Shows one saved painting in a gallery slot, or turns the slot into an empty one. SetPlonketData
 * fills in the icon, name and label and then triggers either the highlight or the idle animation,
 * while null data goes to Hide. The `hidden` flag that both of them set decides what a tap does in
 * OpenPlonket. Parts are looked up once in Initialize, and nearly every later use tolerates a part
 * that was not found.
 */
#include "ui/legacy/simple_gallery_item.h"

#include "data/paintings/plonket_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/app/app_manager.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "ui/gift/gift_create_panel.h"
#include "ui/shell/animator_parameters.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

void SetAlpha(Engine::CanvasGroup* group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

// Changes the alpha alone and keeps the icon's tint.
void SetIconAlpha(Engine::RawImage* icon, float alpha) {
  if (!icon) return;
  Engine::Color color = icon->Color();
  color.a = alpha;
  icon->SetColor(color);
}

void MoveSideways(Engine::Transform* node, float x) {
  if (!node) return;
  Engine::Vector3 position = node->LocalPosition();
  position.x = x;
  node->SetLocalPosition(position);
}

}  // namespace

void SimpleGalleryItem::Describe(Engine::Fields<SimpleGalleryItem>& fields) {
  fields.Field("button", &SimpleGalleryItem::button)
      .Field("BackCG", &SimpleGalleryItem::BackCG)
      .Field("FrontCG", &SimpleGalleryItem::FrontCG)
      .Field("LabelHolder", &SimpleGalleryItem::LabelHolder)
      .Field("CreatePlus", &SimpleGalleryItem::CreatePlus)
      .Field("Icon", &SimpleGalleryItem::Icon)
      .Field("LabelText", &SimpleGalleryItem::LabelText)
      .Field("animator", &SimpleGalleryItem::animator)
      .Field("hidden", &SimpleGalleryItem::hidden)
      .Operation("Hide", &SimpleGalleryItem::Hide)
      .Operation("OpenPlonket", &SimpleGalleryItem::OpenPlonket)
      .Operation("SendGift", &SimpleGalleryItem::SendGift)
      .Operation("xPush", &SimpleGalleryItem::SetxPush);
}

// The base class is initialised first. A field that already holds a part keeps it, and only empty
// ones are searched for by name, so running this again does not replace earlier bindings.
void SimpleGalleryItem::Initialize() {
  BackgroundChanger::Initialize();
  Engine::Transform& root = GetTransform();
  const auto bind = [&root]<class T>(Engine::Handle<T>& field, std::string_view name) {
    if (!field) field = GameUtils::DeepChild<T>(root, name);
  };
  if (!button) button = GetObject().GetComponent<Engine::Button>();
  if (!animator) animator = GetObject().GetComponent<Engine::Animator>();
  bind(BackCG, "BackCG");
  bind(FrontCG, "FrontCG");
  bind(CreatePlus, "CreatePlus");
  bind(Icon, "Icon");
  bind(LabelHolder, "LabelHolder");
  bind(LabelText, "LabelText");
}

// Undoes whatever Hide did, since a slot may be reused: it becomes tappable, its front and back
// visible and its plus sign invisible again.
void SimpleGalleryItem::SetPlonketData(std::shared_ptr<Tessary::PlonketData> data) {
  plonketData = std::move(data);
  if (!plonketData) {
    Hide(/*showPlus=*/false);
    return;
  }
  hidden = false;
  if (Engine::RawImage* icon = Icon.Get()) icon->SetTexture(plonketData->Icon());
  GetObject().SetName(plonketData->uuid);
  if (Engine::Button* tap = button.Get()) tap->SetInteractable(true);
  SetAlpha(FrontCG.Get(), 1);
  SetAlpha(BackCG.Get(), 1);
  SetAlpha(CreatePlus.Get(), 0);
  const std::string& label = plonketData->LocalizedLabel();
  // An empty label leaves the previous text in place, which does not show because the holder turns
  // transparent on the next line.
  if (Engine::Text* text = LabelText.Get(); text && !label.empty()) text->SetText(label);
  SetAlpha(LabelHolder.Get(), label.empty() ? 0 : 1);

  TessaryManager* game = TessaryManager::Instance();
  // plonketData is not null here, so having no last created painting never counts as a match.
  if (game && game->LastCreatedPlonket() == plonketData) {
    // The icon stays transparent for the rest of this frame while the highlight is triggered, and
    // the routine brings it back on the next one.
    SetIconAlpha(Icon.Get(), 0);
    Trigger("Highlight");
    StartRoutine(RestoreIconNextFrame());
    // Clearing the mark makes the highlight a one-time thing: filling a slot with the same
    // painting later takes the "Idle" branch.
    game->SetLastCreated(/*reset=*/true);
  } else {
    Trigger("Idle");
  }
}

// Writes plain white rather than the alpha alone, so a tint the icon had before is replaced too.
// The icon is fetched again after the wait because the handle may have become empty in the
// meantime.
Engine::Routine SimpleGalleryItem::RestoreIconNextFrame() {
  co_await Engine::WaitForNextFrame{};
  if (Engine::RawImage* icon = Icon.Get()) icon->SetColor(Engine::Color::White());
}

// With the plus sign the button stays tappable, which is how OpenPlonket gets to report the tap.
// plonketData is not cleared here, so test `hidden`, not the pointer, to learn whether the slot is
// empty.
void SimpleGalleryItem::Hide(bool showPlus) {
  if (Engine::Button* tap = button.Get()) tap->SetInteractable(showPlus);
  SetAlpha(CreatePlus.Get(), showPlus ? 1 : 0);
  SetAlpha(FrontCG.Get(), 0);
  SetAlpha(BackCG.Get(), 0);
  hidden = true;
}

void SimpleGalleryItem::OpenPlonket() {
  if (hidden) {
    AppManager::AnalyticsEvent("PressGalleryPlus");
    return;
  }
  if (TessaryManager* game = TessaryManager::Instance())
    game->StartPaintingExistingRock(plonketData, /*fromGallery=*/true, /*fromGift=*/false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  // Without data the event is still sent, with an empty "Proto" and "False" for each flag.
  const Tessary::PlonketData* data = plonketData.get();
  AppManager::AnalyticsEvent("OpenFromGallery", {{"Proto", data ? data->proto : std::string()},
                                                 {"isPremade", flag(data && data->isPremade)},
                                                 {"isQuest", flag(data && data->isQuest)},
                                                 {"isGift", flag(data && data->isGift)}});
}

void SimpleGalleryItem::SendGift() {
  if (GiftCreatePanel* panel = PlonketUI::GiftCreatePanel.Get()) panel->Show(plonketData, /*fromPlay=*/false);
}

// Sets absolute local positions, not offsets, so repeating a call changes nothing. With x = 40 the
// icon, shadow and plus sign sit at 40 and the label holder at 20; y and z are kept.
void SimpleGalleryItem::SetxPush(float x) {
  MoveSideways(Icon ? &Icon->GetTransform() : nullptr, x);
  if (FrontCG) MoveSideways(GameUtils::DeepChild(FrontCG->GetTransform(), "Shadow"), x);
  MoveSideways(CreatePlus ? &CreatePlus->GetTransform() : nullptr, x);
  MoveSideways(LabelHolder ? &LabelHolder->GetTransform() : nullptr, x / 2);
}

// Does nothing for an animator that has no controller loaded.
void SimpleGalleryItem::Trigger(const char* name) {
  if (Engine::Animator* item = animator.Get(); item && item->LoadedController())
    AnimatorParameters::SetTrigger(*item, name);
}

}  // namespace Tessary
