/*
 * Leads the player to a first rock by darkening the collection menu and offering one choice above
 * it. Initialize picks the rock, or none, and starts Show, which waits for the menu, fades the
 * overlay in and goes on to the welcome panel or to Spotlight. Spotlight puts a copy of the menu's
 * button above the overlay and keeps it aligned frame by frame. A tap on the copy reaches
 * SelectSource, which invokes the real button and then calls Complete to store the rock and finish
 * the flow.
 */
#include "ui/onboarding/menu/collection_menu_onboarding.h"

#include "ads/ad_manager.h"
#include "data/library/rock_create_state.h"
#include "data/rocks/rock_data.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/ease_serializer.h"
#include "foundation/behaviours/pointer_behaviours.h"
#include "foundation/binding/hierarchy_search.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/collections/rock_collection_manager.h"
#include "platform/log.h"
#include "services/gate/app_gate_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/welcome_panel.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Extensions::FindNameChild;
using Kelvorin::SDK::KelvorinPrefs;

constexpr std::string_view LogTag = "CollectionMenuOnboarding: ";

// Looked up again at each use, since the routines wait over many frames and should not hold a raw
// menu pointer between them. Null while there is no UI instance or it has no menu.
RockCollectionMenu* Menu() {
  const TessaryUI* ui = TessaryUI::Instance();
  return ui ? ui->RockCollectionMenu.Get() : nullptr;
}

void Log(std::string_view line) { Platform::Log::Info(std::string(LogTag) + std::string(line)); }

}  // namespace

void CollectionMenuOnboarding::Describe(Engine::Fields<CollectionMenuOnboarding>& fields) {
  fields.Field("Background", &CollectionMenuOnboarding::Background)
      .Field("RootPanel", &CollectionMenuOnboarding::RootPanel)
      .Field("FadeInTime", &CollectionMenuOnboarding::FadeInTime)
      .Field("FadeInEase", &CollectionMenuOnboarding::FadeInEase)
      .Field("FingerClick", &CollectionMenuOnboarding::FingerClick);
}

void CollectionMenuOnboarding::Awake() {
  OnboardingBehaviour::Awake();
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  if (Engine::CanvasGroup* overlay = Background.Get()) {
    // The authored alpha is saved as the goal of the later fade before it is overwritten; in the
    // reverse order the fade would run from 0 to 0.
    _targetBackgroundAlpha = overlay->Alpha();
    overlay->SetAlpha(0);
    overlay->GetObject().SetActive(false);
  }
}

bool CollectionMenuOnboarding::CheckIsRequired() {
  // This flow's remote key is read as a bool, where the base method reads an int and compares it
  // with 0.
  return !IsCompleted() && Kelvorin::SDK::RemoteConfigHelper::GetBool(RemoteOnboardingTypeKey(), true);
}

std::shared_ptr<RockData> CollectionMenuOnboarding::GetOnboardRock() {
  const std::string id = KelvorinPrefs::Get<std::string>(std::string(OnboardRockKey), "");
  const RockCollectionManager* collections = RockCollectionManager::Instance();
  if (id.empty() || !collections) return nullptr;
  try {
    return collections->GetRockFromPrefabId(id);
  } catch (const Engine::ArgumentError& missing) {
    // A rock that left the catalogue with an update: the player is led as if none had been chosen.
    Platform::Log::Warning(std::string(LogTag) + missing.what());
    return nullptr;
  }
}

void CollectionMenuOnboarding::SetOnboardRock(const RockData& rock) {
  KelvorinPrefs::Set<std::string>(std::string(OnboardRockKey), rock.PrefabId());
}

// The rock of the first entry in AllButtons. A missing menu and an empty one both give null, which
// callers treat as no rock to show.
std::shared_ptr<RockData> CollectionMenuOnboarding::FirstMenuRock() {
  const RockCollectionMenu* menu = Menu();
  if (!menu || menu->AllButtons().empty()) return nullptr;
  return menu->AllButtons().front()->Rock;
}

void CollectionMenuOnboarding::Initialize() {
  const bool welcome = WelcomePanel::IsOn();
  std::shared_ptr<RockData> rock = GetOnboardRock();
  // With the welcome panel on and nothing stored, the rock stays null on purpose: that is how Show
  // knows to offer the panel.
  if (!welcome && !rock) rock = FirstMenuRock();
  // Returns before the overlay is switched on, so the menu stays uncovered. A null rock skips this
  // test and goes on to Show.
  if (rock && RockCreateState::CheckCreateDoneAtLeastOnce(rock->PrefabId())) return;
  // Active from here, but still at the alpha of 0 that Awake set; the fade begins in Show once the
  // menu is visible.
  if (Engine::CanvasGroup* overlay = Background.Get()) overlay->GetObject().SetActive(true);
  StartRoutine(Show(std::move(rock)));
}

Engine::Routine CollectionMenuOnboarding::Show(std::shared_ptr<RockData> rock) {
  Log("Starting collection menu onboarding");
  if (AdManager* ads = AdManager::Instance()) ads->Hide();
  co_await Engine::WaitUntil{[] {
    const RockCollectionMenu* menu = Menu();
    return menu && menu->IsVisible();
  }};
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitWhile{[] {
    using Components::Managers::AppGateManager;
    const AppGateManager* gate = AppGateManager::Instance();
    // A missing gate counts as not showing a popup, so the wait ends instead of holding the flow
    // forever.
    return gate && gate->IsShowingPopup();
  }};

  if (Engine::CanvasGroup* overlay = Background.Get()) {
    // The tween runs on after this block, so its callbacks hold a handle and test it, in case the
    // overlay is destroyed during the fade.
    const Engine::Handle<Engine::CanvasGroup> fading(overlay);
    Engine::TweenSystem::Main()
        .To<float>([fading] { return fading ? fading->Alpha() : 0.0F; },
                   [fading](float alpha) {
                     if (fading) fading->SetAlpha(alpha);
                   },
                   _targetBackgroundAlpha, FadeInTime)
        .SetEase(FadeInEase);
  }

  if (!rock) {
    // Only the path without a rock waits for the fade to finish; with a rock, the spotlight
    // appears while the overlay is still darkening.
    co_await Engine::WaitForSeconds{FadeInTime};
    const TessaryUI* ui = TessaryUI::Instance();
    WelcomePanel* welcome = ui ? ui->WelcomePanel.Get() : nullptr;
    if (welcome && welcome->Show()) {
      // The welcome card asks for the choice itself.
      ShowCaption(false);
      co_return;
    }
    // No welcome rock could be offered: the overlay must not cover the menu with nothing to choose.
    rock = FirstMenuRock();
    if (!rock) {
      Hide();
      co_return;
    }
  }
  co_await Spotlight(std::move(rock));
}

Engine::Routine CollectionMenuOnboarding::Spotlight(std::shared_ptr<RockData> rock) {
  RockCollectionMenu* menu = Menu();
  // Held as a handle, because the menu's button may be destroyed while the loop below waits
  // between frames.
  const Engine::Handle<CollectionRockButton> source(menu ? menu->FindButton(*rock) : nullptr);
  if (!source || !RootPanel) {
    Hide();
    co_return;
  }
  // Scrolled before the copy is placed; whatever movement remains is followed by the loop below.
  if (RockCollectionManager* collections = RockCollectionManager::Instance()) collections->ScrollToRockButton(*source);
  ShowCaption(true);

  // Made straight above the overlay, where the source stands: a copy made inside the source's own tree would copy
  // itself.
  Engine::Object& made = Engine::Object::Instantiate(source->GetObject(), &RootPanel->GetTransform());
  made.GetTransform().SetPosition(source->GetTransform().Position());
  made.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  made.GetTransform().SetLocalScale(source->GetTransform().LocalScale());
  CollectionRockButton* copy = made.GetComponent<CollectionRockButton>();
  copy_ = copy;
  copy->Initialize(source->Rock, source->Collection);
  const Engine::Handle<CollectionRockButton> copyHandle(copy);
  // The listener takes handles, not pointers, since either button may be gone by the time it runs.
  copy->Selected().AddListener(*this, [this, copyHandle, source] { SelectSource(copyHandle, source); });
  if (FingerPanel* finger = FingerPanel::Instance.Get())
    finger->Point(&copy->GetTransform(), FingerClick.Delay, FingerClick.Type, false);

  // The copy follows the menu's own button, its scroll and its parallax alike. It leads only over the menu: while
  // something else takes the screen (a gift opened from a link), the overlay, the copy and the finger step aside.
  bool overMenu = true;
  // Ends once either button is gone. A tap destroys the copy in SelectSource, which is the usual
  // way out.
  while (copyHandle && source) {
    const RockCollectionMenu* shownMenu = Menu();
    // Acts on a change only: if the menu is hidden for 100 frames, the finger is hidden once by
    // this branch and pointed once on return, not 100 times.
    if (const bool visible = shownMenu && shownMenu->IsVisible(); visible != overMenu) {
      overMenu = visible;
      if (Engine::CanvasGroup* overlay = Background.Get()) overlay->GetObject().SetActive(visible);
      if (RootPanel) RootPanel->GetObject().SetActive(visible);
      if (FingerPanel* finger = FingerPanel::Instance.Get()) {
        if (visible)
          finger->Point(&copyHandle->GetTransform(), FingerClick.Delay, FingerClick.Type, false);
        else
          finger->Hide();
      }
    }
    const Kelvorin::PointerUpDownNotifier* pointer = copyHandle->PointerNotifier();
    if (pointer && pointer->IsAnyPointerDown())
      if (FingerPanel* finger = FingerPanel::Instance.Get()) finger->Hide();
    copyHandle->GetTransform().SetPosition(source->GetTransform().Position());
    // The content root is copied separately to keep its offset from the button: a source at y 200
    // with content at y 212 gives the copy the same pair.
    if (copyHandle->ContentRoot && source->ContentRoot)
      copyHandle->ContentRoot->SetPosition(source->ContentRoot->Position());
    co_await Engine::WaitForNextFrame{};
  }
}

// The handles come as copies: the listener that calls this goes with the copy it destroys.
// NOLINTBEGIN(performance-unnecessary-value-param)
void CollectionMenuOnboarding::SelectSource(Engine::Handle<CollectionRockButton> copy,
                                            Engine::Handle<CollectionRockButton> source) {
  // NOLINTEND(performance-unnecessary-value-param)
  if (copy) Engine::Object::Destroy(copy->GetObject());
  if (Engine::CanvasGroup* overlay = Background.Get()) {
    overlay->SetAlpha(0);
    overlay->GetObject().SetActive(false);
  }
  // Without the menu's button there is nothing to invoke, so the flow ends here without being
  // marked as completed.
  if (!source) return;
  source->Selected().Invoke();
  // Tested again because the listeners just invoked can destroy the button.
  if (source) Complete(*source);
}

void CollectionMenuOnboarding::Complete(CollectionRockButton& button) {
  // Stored before CompleteEvent raises Completed, so a listener that calls GetOnboardRock already
  // finds this rock.
  if (button.Rock) SetOnboardRock(*button.Rock);
  Hide();
  Log("Collection menu onboarding completed");
  CompleteEvent();
}

void CollectionMenuOnboarding::ShowCaption(bool shown) {
  if (Engine::CanvasGroup* overlay = Background.Get())
    if (Engine::Transform* caption = FindNameChild(overlay->GetObject(), "Caption"))
      caption->GetObject().SetActive(shown);
}

// Leaves the completed flag alone. Show and Spotlight also call this when they have nothing to
// offer, and the flow must then remain open for a later launch.
void CollectionMenuOnboarding::Hide() {
  Log("Hiding");
  if (Engine::CanvasGroup* overlay = Background.Get()) overlay->GetObject().SetActive(false);
  if (FingerPanel* finger = FingerPanel::Instance.Get()) finger->Hide();
}

}  // namespace Tessary
