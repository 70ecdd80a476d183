/*
 * Turns a collection-menu button into a suggestion and handles taps on it. The two factories
 * differ only in WasUnlocked, which Initialize turns into either the rock's icon or the lock being
 * visible. HandleClicked then reads that visible state: with the lock showing it plays the
 * unlocking, otherwise it raises Selected. The rock itself is not stored but read through Source,
 * so it is null once the source button is gone.
 */
#include "ui/play/play_area_rock_button.h"

#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "foundation/binding/locate_field_objects.h"
#include "platform/log.h"
#include "services/app/tessary_analytics.h"
#include "ui/layout/image_extensions.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/show_unlocking_animation.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {
namespace {

// The unlocked flag means that an unlocking is still to be played, so it is false for a rock that
// was open already. Without a background both pictures keep their default value.
PlayAreaRockButtonInitData Make(CollectionRockButton& source, const ThemedRockCollection& collection, bool unlocked) {
  PlayAreaRockButtonInitData data;
  data.Source = &source;
  if (collection.Background) {
    data.FarBackground = collection.Background->FarSprite;
    data.NearBackground = collection.Background->NearSprite;
  }
  data.WasUnlocked = unlocked;
  return data;
}

}  // namespace

PlayAreaRockButtonInitData PlayAreaRockButtonInitData::Normal(CollectionRockButton& source,
                                                              const ThemedRockCollection& collection) {
  return Make(source, collection, false);
}

PlayAreaRockButtonInitData PlayAreaRockButtonInitData::ShowUnlocking(CollectionRockButton& source,
                                                                     const ThemedRockCollection& collection) {
  return Make(source, collection, true);
}

std::shared_ptr<RockData> PlayAreaRockButtonInitData::Data() const {
  const CollectionRockButton* source = Source.Get();
  return source ? source->Rock : nullptr;
}

void PlayAreaRockButton::Describe(Engine::Fields<PlayAreaRockButton>& fields) {
  fields.Field("Far", &PlayAreaRockButton::Far)
      .Field("Near", &PlayAreaRockButton::Near)
      .Field("Icon", &PlayAreaRockButton::Icon)
      .Field("LockedIcon", &PlayAreaRockButton::LockedIcon)
      .Field("Selected", &PlayAreaRockButton::Selected)
      .Operation("HandleClicked", &PlayAreaRockButton::HandleClicked);
}

void PlayAreaRockButton::Awake() { Bind(); }

void PlayAreaRockButton::Bind() {
  // Both Awake and Initialize come here, in either order. The guard keeps the click listener
  // single; with two of them one tap would be handled twice.
  if (bound_) return;
  bound_ = true;
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  button_ = GetObject().GetComponent<Engine::Button>();
  if (Engine::Button* button = button_.Get()) button->OnClick.AddListener(this, &PlayAreaRockButton::HandleClicked);
}

std::shared_ptr<RockData> PlayAreaRockButton::Data() const {
  const CollectionRockButton* source = Source.Get();
  return source ? source->Rock : nullptr;
}

void PlayAreaRockButton::Initialize(const InitData& initData) {
  const std::shared_ptr<RockData> rock = initData.Data();
  Platform::Log::Info("Initializing play area rock button: id=" + (rock ? rock->PrefabId() : std::string()));
  // The creation step runs here when the button has not been active yet.
  Bind();
  // Buttons are reused from one showing to the next, so the listener that started the previous
  // rock has to go. Whoever wants to hear Selected must therefore add its listener after
  // Initialize, as PlayMenuPanel::FillSuggestions does.
  Selected.RemoveAllListeners();
  Selected.AddListener(this, &PlayAreaRockButton::SendSuggestionClicked);
  // Without a rock or a loadable icon an empty sprite is set, so the picture of the previous
  // suggestion does not remain.
  if (Engine::Image* icon = Icon.Get())
    icon->SetSprite(UiSprites::Load(rock ? rock->DefaultIcon() : std::string()).value_or(Engine::Sprite{}));
  if (Engine::Image* far = Far.Get()) ImageExtensions::Activate(*far, initData.FarBackground);
  if (Engine::Image* near = Near.Get()) ImageExtensions::Activate(*near, initData.NearBackground);
  // Exactly one of the two images is made visible: with WasUnlocked true the lock shows and the
  // icon is hidden, otherwise the reverse.
  if (Engine::Image* icon = Icon.Get()) icon->GetObject().SetActive(!initData.WasUnlocked);
  if (Engine::Image* locked = LockedIcon.Get()) locked->GetObject().SetActive(initData.WasUnlocked);
  Source = initData.Source;
  GetObject().SetActive(true);
}

void PlayAreaRockButton::HandleClicked() {
  Engine::Image* locked = LockedIcon.Get();
  if (locked && locked->GetObject().ActiveSelf()) {
    // The first tap on a rock this painting unlocked plays its unlocking; the next one chooses it.
    if (Engine::Button* button = button_.Get()) button->SetInteractable(false);
    // The collection menu's own button is switched at the tap, without waiting for the animation
    // here.
    if (CollectionRockButton* source = Source.Get()) source->ActivateDefaultIcon();
    StartRoutine(PlayUnlocking());
    return;
  }
  Selected.Invoke();
}

Engine::Routine PlayAreaRockButton::PlayUnlocking() {
  co_await ShowUnlockingAnimation::Step(Icon, LockedIcon, {});
  if (Engine::Button* button = button_.Get()) button->SetInteractable(true);
}

void PlayAreaRockButton::SendSuggestionClicked() {
  // Nothing is sent when the source button or its rock is gone.
  if (const std::shared_ptr<RockData> rock = Data()) TessaryAnalytics::SendRockSuggestionClicked(rock->PrefabId());
}

}  // namespace Tessary
