/*
 * Runs one slot of a rock collection: it binds its parts, takes a rock, reports taps and shrinks a
 * little while pressed. An unused slot switches itself off in Awake, and Initialize fills it and
 * switches it on. Either may come first, so both bind the parts themselves, and a set Rock tells
 * Awake to leave the slot alone. Initialize and Disable return the slot so that calls can be
 * chained.
 */
#include "ui/menu/collection_rock_button.h"

#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/behaviours/pointer_behaviours.h"
#include "foundation/binding/locate_field_objects.h"
#include "platform/log.h"
#include "ui/menu/locked_rock_button_progress.h"

namespace Tessary {

void CollectionRockButton::Describe(Engine::Fields<CollectionRockButton>& fields) {
  fields.Field("ContentRoot", &CollectionRockButton::ContentRoot)
      .Field("IconDefault", &CollectionRockButton::IconDefault)
      .Field("IconPainted", &CollectionRockButton::IconPainted)
      .Field("IconLocked", &CollectionRockButton::IconLocked)
      .Field("FullyPaintedIndicator", &CollectionRockButton::FullyPaintedIndicator)
      .Field("FreePaintIndicator", &CollectionRockButton::FreePaintIndicator)
      .Field("RockUnlockFX", &CollectionRockButton::RockUnlockFX)
      .Field("FallbackIcon", &CollectionRockButton::FallbackIcon);
}

// Can be run repeatedly, as Awake, Initialize and Disable may each call it on the same slot. The
// searches for the button and the pointer notifier include inactive children, since a slot may be
// bound while it is switched off.
void CollectionRockButton::BindFields() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  _button = GetObject().GetComponentInChildren<Engine::Button>(true);
  _pointerNotifier = GetObject().GetComponentInChildren<Kelvorin::PointerUpDownNotifier>(true);
  LockingProgress = GetComponent<LockedRockButtonProgress>();
}

void CollectionRockButton::Awake() {
  BindFields();
  // A slot that was filled before its first activation keeps what `Initialize` showed.
  if (Rock) return;
  // Parts that were not found are null here and are skipped.
  for (Engine::Component* part :
       std::initializer_list<Engine::Component*>{IconDefault.Get(), IconPainted.Get(), FullyPaintedIndicator.Get(),
                                                 FreePaintIndicator.Get(), RockUnlockFX.Get()})
    if (part) part->GetObject().SetActive(false);
  GetObject().SetActive(false);
}

// Needs the button to be bound, so Awake, Initialize or Disable has to come before the first use.
Engine::SceneEvent<>& CollectionRockButton::Selected() const { return _button.Required().OnClick; }

CollectionRockButton& CollectionRockButton::Initialize(std::shared_ptr<RockData> rock,
                                                       std::shared_ptr<ThemedRockCollection> collection) {
  // Checked before anything is touched, so a failed call leaves the slot as it was.
  if (!rock) throw Engine::NullError("attempted to initialize rock button with null data.");
  BindFields();
  // Has to come before the move below, which leaves `rock` empty.
  GetObject().SetName(rock->PrefabId());
  Rock = std::move(rock);
  Collection = std::move(collection);
  if (LockedRockButtonProgress* progress = LockingProgress.Get()) progress->Initialize();
  Engine::Button& button = _button.Required();
  // Added after Rock is stored, because LogSelected reads Rock without a check.
  button.OnClick.AddListener(*this, [this] { LogSelected(); });
  button.SetInteractable(true);
  if (Kelvorin::PointerUpDownNotifier* notifier = _pointerNotifier.Get()) {
    notifier->PointerDown.AddListener(this, &CollectionRockButton::HandlePointerDown);
    notifier->PointerUp.AddListener(this, &CollectionRockButton::HandlePointerUp);
    notifier->PointerExit.AddListener(this, &CollectionRockButton::HandlePointerExit);
  }
  ActivateIcon();
  // Comes last: the icon is already chosen when the slot appears, and Rock is already set if this
  // activation is what triggers Awake, which would otherwise switch the slot off again.
  GetObject().SetActive(true);
  return *this;
}

void CollectionRockButton::LogSelected() { Platform::Log::Info("SelectedRock: " + Rock->PrefabId()); }

// Stops taps and tints the default icon mid-grey, while the slot itself stays visible if it was.
CollectionRockButton& CollectionRockButton::Disable() {
  // A copied slot that was never shown has not bound its parts yet.
  if (!_button) BindFields();
  _button.Required().SetInteractable(false);
  if (Engine::Image* icon = IconDefault.Get()) icon->SetColor(Engine::Color{0.5F, 0.5F, 0.5F, 1});
  return *this;
}

// The pointer listeners take the event data by value, as the pointer events pass it.
// NOLINTBEGIN(performance-unnecessary-value-param)
void CollectionRockButton::HandlePointerDown(Engine::PointerEventData) {
  // The scales are absolute, not relative to the current one, so a slot is expected to rest at
  // scale 1.
  GetTransform().SetLocalScale(Engine::Vector3(0.95F));
}

void CollectionRockButton::HandlePointerUp(Engine::PointerEventData) {
  GetTransform().SetLocalScale(Engine::Vector3(1));
}

// Restores the size when the pointer slides off while still held, without waiting for its release.
void CollectionRockButton::HandlePointerExit(Engine::PointerEventData) {
  GetTransform().SetLocalScale(Engine::Vector3(1));
}
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace Tessary
