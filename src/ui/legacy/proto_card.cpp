/*
 * Fills a gallery card from one prototype and the library data found under its name, then animates
 * it. `SetProto` is the main entry: it binds the child widgets once through `Init`, looks up the
 * data, and takes either a locked path that returns early or an unlocked one that picks icon,
 * label and colours and may start the grow-in. `paintedIcon_` carries the icon choice from
 * `SetIcon` to `SetColors`, so they must run in that order. The grow-in and the press feedback in
 * `Update` both write the local scale, while `LateUpdate` writes the position when the card
 * follows another.
 */
#include "ui/legacy/proto_card.h"

#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/core/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/shell/animator_parameters.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {
namespace {

// The overshoot of the grow-in's back ease-out.
constexpr float GrowOvershoot = 0.4F;

/// Back ease-out from `begin` by `change` at `time` of `duration`, overshooting by `overshoot`.
float BackEaseOut(float time, float begin, float change, float duration, float overshoot) {
  // `t` runs from -1 at the start to 0 at the end. From 0 by 1 with overshoot 0.4, half the time
  // gives 0.25 * (1.4 * -0.5 + 0.4) + 1 = 0.925; the curve crosses 1 at about 71% of the time and
  // settles back to it. `duration` must not be 0.
  const float t = time / duration - 1;
  return change * (t * t * ((overshoot + 1) * t + overshoot) + 1) + begin;
}

void PlaySound(std::string_view name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}

void SetAlpha(Engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  Engine::Color color = graphic->Color();
  color.a = alpha;
  graphic->SetColor(color);
}

void SetColor(Engine::Graphic* graphic, Engine::Color color) {
  if (graphic) graphic->SetColor(color);
}

/// No path leaves the picture the scene data gave the image.
void SetPicture(Engine::Image* image, const std::string& path) {
  // A path that is given but does not load clears the sprite.
  if (image && !path.empty()) image->SetSprite(UiSprites::Load(path).value_or(Engine::Sprite{}));
}

/// A picture, its colour and for the parallax layers their density; transparent without a picture.
void FillLayer(Engine::Image* image, const std::string& path, Engine::Color color, float pixelsPerUnitMultiplier) {
  if (!image) return;
  const auto sprite = UiSprites::Load(path);
  image->SetSprite(sprite.value_or(Engine::Sprite{}));
  // `color` is a copy, so the caller's background keeps its own alpha.
  if (!sprite) color.a = 0;
  image->SetColor(color);
  if (pixelsPerUnitMultiplier > 0) image->SetPixelsPerUnitMultiplier(pixelsPerUnitMultiplier);
}

}  // namespace

void ProtoCard::Describe(Engine::Fields<ProtoCard>& fields) {
  fields.Field("LockedBG", &ProtoCard::LockedBG)
      .Field("UnlockedBG", &ProtoCard::UnlockedBG)
      .Field("main", &ProtoCard::main)
      .Field("Label", &ProtoCard::Label)
      .Field("LabelOutline", &ProtoCard::LabelOutline)
      .Field("LabelShadow", &ProtoCard::LabelShadow)
      .Field("IconUnpainted", &ProtoCard::IconUnpainted)
      .Field("IconPainted", &ProtoCard::IconPainted)
      .Field("CardBackground", &ProtoCard::CardBackground)
      .Field("NewBadge", &ProtoCard::NewBadge)
      .Field("cardButton", &ProtoCard::cardButton)
      .Field("ImageBG", &ProtoCard::ImageBG)
      .Field("ImageOverlay", &ProtoCard::ImageOverlay)
      .Field("ImageFar", &ProtoCard::ImageFar)
      .Field("ImageNear", &ProtoCard::ImageNear)
      .Operation("SetProto", &ProtoCard::SetProto)
      .Operation("SetBackground", &ProtoCard::SetBackground)
      .Operation("StartGrow", &ProtoCard::StartGrow)
      .Operation("StopGrow", &ProtoCard::StopGrow)
      .Operation("Hide", &ProtoCard::Hide)
      .Operation("HideBadges", &ProtoCard::HideBadges)
      .Operation("OnSelect", &ProtoCard::OnSelect)
      .Operation("OpenProto", &ProtoCard::OpenProto);
}

// Callable any number of times; only the first call binds. `SetProto` calls it before touching any
// widget, so a card can be filled without a separate set-up step.
void ProtoCard::Init() {
  if (initialized_) return;
  initialized_ = true;
  Engine::Transform& root = GetTransform();
  const auto bind = [&root]<class T>(Engine::Handle<T>& field, std::string_view name) {
    // A reference already set by the scene data wins over the search by name.
    if (!field) field = GameUtils::DeepChild<T>(root, name);
  };
  bind(Label, "Label");
  bind(IconUnpainted, "IconUnpainted");
  bind(IconPainted, "IconPainted");
  bind(NewBadge, "NewBadge");
  bind(CardBackground, "CardBackground");
  bind(ImageBG, "ImageBG");
  bind(ImageOverlay, "ImageOverlay");
  bind(ImageFar, "ImageFar");
  bind(ImageNear, "ImageNear");
  bind(LabelOutline, "LabelOutline");
  bind(LabelShadow, "LabelShadow");
  if (!main) main = GetObject().GetComponent<Engine::CanvasGroup>();
  if (!cardButton) cardButton = GetObject().GetComponent<Engine::Button>();

  // The game always shows painted prototypes: a white ground, and the plain icon drawn in full effect.
  SetColor(ImageBG.Get(), Engine::Color::White());
  if (Engine::Image* icon = IconUnpainted.Get(); icon && icon->Material())
    icon->Material()->SetFloat("_EffectAmount", 1);
  // Takes the ground colour after it was set to white above, so the default background is white
  // too whenever the card has a ground image.
  defaultBackground = std::make_shared<CreateElementBackground>();
  if (const Engine::Image* ground = ImageBG.Get()) defaultBackground->bgColor = ground->Color();
  localScaleDef = GetTransform().LocalScale();
  ready = true;
}

void ProtoCard::SetProto(std::shared_ptr<CreateElementPlonketProto> element) {
  Init();
  proto = std::move(element);
  if (!proto) {
    // Clearing the data as well makes `OnSelect` do nothing on an emptied card.
    plonketData = nullptr;
    Hide();
    return;
  }
  proto->card = this;
  const PlonketLibrary* library = PlonketLibrary::Instance();
  // Stays null when there is no library; the card then uses the prototype's own picture and label.
  plonketData = library ? library->GetDataByName(proto->Name()) : nullptr;
  Show();

  lockedInLevel = proto->GetObtainLevel() == CreateElementPlonketProto::LockedLevel;
  if (lockedInLevel) {
    // This path returns before `SetIcon` and `SetColors`, so it must choose the unpainted icon and
    // make the painted one transparent itself. Otherwise a reused card would keep showing its
    // earlier painting.
    paintedIcon_ = false;
    SetPicture(IconUnpainted.Get(), proto->buttonImage);
    SetLabelText(proto->ButtonLabelText());
    SetColor(Label.Get(), LockedLevelLabelColor);
    SetLabelEffectColor(LockedLevelLabelColor);
    SetColor(IconUnpainted.Get(), LockedLevelIconColor);
    SetAlpha(IconPainted.Get(), 0);
    SetColor(CardBackground.Get(), LockedLevelCardBGColor);
    SetPicture(CardBackground.Get(), LockedBG);
    HideBadges();
    return;
  }

  SetIcon();
  TessaryManager* game = TessaryManager::Instance();
  // The test for data comes first, so that a card without data does not match a game without a
  // last created painting.
  if (plonketData && game && game->LastCreatedPlonket() == plonketData) {
    if (Engine::Animator* animator = GetObject().GetComponent<Engine::Animator>();
        animator && animator->LoadedController())
      AnimatorParameters::SetTrigger(*animator, "Highlight");
    PlaySound("CardGrow");
    // The reset waits a frame, so the rest of this call still runs before the last creation is
    // forgotten.
    StartRoutine(ForgetLastCreatedNextFrame());
  }
  // A label of blanks only counts as none and gives way to the prototype's button text.
  const bool labelled = plonketData && !Kelvorin::TrimWhitespace(plonketData->label).empty();
  SetLabelText(labelled ? plonketData->LocalizedLabel() : proto->ButtonLabelText());
  SetColor(CardBackground.Get(), UnlockedCardBGColor);
  HideBadges();
  SetColors(false);

  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  const auto level = catalogue ? catalogue->CurrentAlbumLevel() : nullptr;
  if (proto->aboutToUnlock && PlonketUI::CurrentTab() == PlonketUI::ProtoSelectionTab && level &&
      level->Name() == proto->albumLevel) {
    // Cleared before the grow-in starts, so that filling a card with the same element again does
    // not replay it.
    proto->aboutToUnlock = false;
    const bool afterCreation = game && game->IsMenuAfterCreation();
    // Cards grow one after another: index 0 waits `CardGrowFirstInterval`, index 2 waits that plus
    // two `CardGrowInterval`, and each waits one second more after a creation.
    const float delay = CardGrowFirstInterval + CardGrowInterval * static_cast<float>(proto->indexInLevel) +
                        (afterCreation ? 1.0F : 0.0F);
    StopRoutine(grow_);
    grow_ = StartRoutine(GrowCR(CardGrowDuration, delay));
  }
}

// Needs a non-null `proto`. The choice depends on the icon texture alone: data without an icon
// still gives the unpainted picture.
void ProtoCard::SetIcon() {
  const std::shared_ptr<Engine::Texture> icon = plonketData ? plonketData->Icon() : nullptr;
  paintedIcon_ = icon != nullptr;
  if (Engine::RawImage* painted = IconPainted.Get(); painted && icon) painted->SetTexture(icon);
  if (!paintedIcon_) SetPicture(IconUnpainted.Get(), proto->buttonImage);
}

Engine::Routine ProtoCard::ForgetLastCreatedNextFrame() {
  co_await Engine::WaitForNextFrame{};
  if (TessaryManager* game = TessaryManager::Instance()) game->SetLastCreated(/*reset=*/true);
}

// Only one of the two icons may be visible. The unused one gets alpha 0, and the one in use gets a
// whole new colour, which also replaces an alpha of 0 left from an earlier prototype.
void ProtoCard::SetColors(bool isGrayed) {
  // The cast to the base class gives both branches of the conditional one type, as the two icons
  // are different kinds of graphic.
  Engine::Graphic* inUse = paintedIcon_ ? static_cast<Engine::Graphic*>(IconPainted.Get()) : IconUnpainted.Get();
  Engine::Graphic* unused = paintedIcon_ ? static_cast<Engine::Graphic*>(IconUnpainted.Get()) : IconPainted.Get();
  SetAlpha(unused, 0);
  SetPicture(CardBackground.Get(), isGrayed ? LockedBG : UnlockedBG);
  SetColor(inUse, isGrayed ? LockedIconColor : UnlockedIconColor);
  SetColor(Label.Get(), isGrayed ? LockedLabelColor : UnlockedLabelColor);
  SetLabelEffectColor(isGrayed ? LockedLabelEffectColor : UnlockedLabelEffectColor);
}

void ProtoCard::SetBackground(const CreateElementBackground& background) {
  SetColor(ImageBG.Get(), background.bgColor);
  // A factor of 0.5 gives a density multiplier of 1.5. A factor of 0 leaves the image's density as
  // it was, which is also why the overlay passes 0.
  FillLayer(ImageFar.Get(), background.farImage, background.farColor, 3 * background.farFactor);
  FillLayer(ImageNear.Get(), background.nearImage, background.nearColor, 3 * background.nearFactor);
  FillLayer(ImageOverlay.Get(), background.overlayImage, background.overlayColor, 0);
}

Engine::Routine ProtoCard::GrowCR(float duration, float delay) {
  growing = true;
  // Time starts below zero by the delay: with a delay of 0.5 the card stays at scale 0 for half a
  // second, then grows. The sound waits for the first frame above zero, so it goes with the
  // visible growth.
  float time = -delay;
  bool sounded = false;
  while (time < duration) {
    if (time > 0 && !sounded) {
      PlaySound("CardGrow");
      sounded = true;
    }
    const float scale = time > 0 ? BackEaseOut(time, 0, 1, duration, GrowOvershoot) : 0;
    GetTransform().SetLocalScale(Engine::Vector3(scale));
    co_await Engine::WaitForNextFrame{};
    time += Engine::Time::DeltaTime();
  }
  // The last frame step seldom lands exactly on `duration`, so the final scale is set outright.
  GetTransform().SetLocalScale(Engine::Vector3(1));
  growing = false;
}

void ProtoCard::StartGrow() {
  // A grow-in still running is stopped first; two routines would otherwise write different scales
  // in the same frame.
  StopRoutine(grow_);
  grow_ = StartRoutine(GrowCR(CardGrowDuration, 0));
}

// A stopped routine does not reach its closing lines, so the full scale and the cleared flag are
// set here instead.
void ProtoCard::StopGrow() {
  StopRoutine(grow_);
  GetTransform().SetLocalScale(Engine::Vector3(1));
  growing = false;
}

// Undoes both ways in which `Hide` can hide the card: the inactive object and the transparent
// group.
void ProtoCard::Show() {
  GetObject().SetActive(true);
  if (Engine::CanvasGroup* group = main.Get()) {
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
  }
}

void ProtoCard::Hide() {
  // With a canvas group the object stays active and only turns transparent and lets touches
  // through; without one it is switched off.
  if (Engine::CanvasGroup* group = main.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
  } else {
    GetObject().SetActive(false);
  }
}

void ProtoCard::HideBadges() {
  if (Engine::CanvasGroup* badge = NewBadge.Get()) badge->SetAlpha(0);
}

void ProtoCard::OnSelect() {
  if (!plonketData) return;
  if (TessaryUI* ui = TessaryUI::Instance())
    if (RockCollectionMenu* menu = ui->RockCollectionMenu.Get()) menu->Hide();
  if (TessaryManager* game = TessaryManager::Instance())
    game->StartPaintingExistingRock(plonketData, /*fromGallery=*/true, /*fromGift=*/false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

void ProtoCard::FollowCardPosition(ProtoCard* card) {
  // Null ends the following. The separate flag lets `LateUpdate` return without looking at the
  // handle.
  cardToFollow = card;
  followCard = card != nullptr;
}

void ProtoCard::SetLabelText(const std::string& text) {
  // A graphic that is missing or is not a text fails the cast and is skipped.
  for (Engine::Graphic* graphic : {static_cast<Engine::Graphic*>(Label.Get()), LabelOutline.Get(), LabelShadow.Get()})
    if (auto* label = dynamic_cast<Engine::Text*>(graphic)) label->SetText(text);
}

void ProtoCard::SetLabelEffectColor(Engine::Color color) {
  SetColor(LabelOutline.Get(), color);
  SetColor(LabelShadow.Get(), color);
}

void ProtoCard::Update() {
  // Press feedback follows the card's button: held, the card sits at 0.97 of its scale; let go or left, it returns
  // unless something else has scaled it meanwhile.
  const Engine::Button* button = cardButton.Get();
  // A button that stops being interactable while pressed counts as let go.
  const bool held =
      Enabled() && button && button->IsInteractable() && button->CurrentState() == Engine::Selectable::State::Pressed;
  if (held && !pressed_) {
    // The scale is read at the moment of the press, so a card at 1 goes to 0.97 and back to 1. If
    // the grow-in has written 0.5 meanwhile, the comparison below fails and 0.5 stays.
    localScaleDef = GetTransform().LocalScale();
    localScaleClicked = localScaleDef * ClickedScale;
    GetTransform().SetLocalScale(localScaleClicked);
  } else if (!held && pressed_ && GetTransform().LocalScale() == localScaleClicked) {
    GetTransform().SetLocalScale(localScaleDef);
  }
  // Stored last, so each branch above runs only on the frame where the state changes and the
  // shrink does not compound while held.
  pressed_ = held;
}

void ProtoCard::LateUpdate() {
  if (!followCard) return;
  // Copying in the late step picks up moves the other card made in this frame's regular updates.
  // If that card is gone, this one stays where it is.
  if (const ProtoCard* other = cardToFollow.Get()) GetTransform().SetPosition(other->GetTransform().Position());
}

}  // namespace Tessary
