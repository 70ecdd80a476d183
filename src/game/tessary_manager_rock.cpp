/*
 * Looks after the rock on stage and the painting data that belongs to it: selecting, building,
 * showing, hiding and destroying. The two form a pair, but the data is set first and may stand
 * alone until the build. Opening a painting disposes of the old rock, sets the new data, and then
 * BuildRock instantiates the prefab, checks its components and starts the painter. Build failures
 * are reported to analytics and thrown on, so the caller decides what the player sees.
 * lastPlonketData_ outlives the pair, which lets BackToPlayMode reopen the painting.
 */
#include <exception>
#include <string>

#include "data/paintings/plonket_data.h"
#include "data/rocks/load_resource.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "data/settings/game_settings.h"
#include "data/settings/rendering_reflection_data.h"
#include "engine/core/failure.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/scene_loader.h"
#include "foundation/logging/null_guards.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "game/audio/audio_manager.h"
#include "game/backgrounds/background_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/tessary_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/modes/painting_open_failure.h"
#include "painting/morph/mesh_morpher.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/validate_indexed_coloring.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "painting/rock/plonket_rotator.h"
#include "painting/stage/environment_reflections_override.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "services/app/tessary_analytics.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/notifications/notification_panel.h"
#include "ui/play/play_area.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

Engine::Handle<Engine::Object> TessaryManager::CurrentRock() { return currentRock_; }
PlonketData* TessaryManager::CurrentData() { return currentData_.get(); }
std::shared_ptr<PlonketData> TessaryManager::CurrentDataShared() { return currentData_; }
// Like the animator, rotator and morpher getters below, this looks the component up at each call
// and gives null when there is no rock, so callers must check the result.
MeshPainter* TessaryManager::CurrentPainter() {
  return currentRock_ ? currentRock_->GetComponent<MeshPainter>() : nullptr;
}
MeshAnimator* TessaryManager::CurrentAnimator() {
  return currentRock_ ? currentRock_->GetComponent<MeshAnimator>() : nullptr;
}
PlonketRotator* TessaryManager::CurrentRotator() {
  return currentRock_ ? currentRock_->GetComponent<PlonketRotator>() : nullptr;
}
MeshMorpher* TessaryManager::CurrentMorpher() {
  return currentRock_ ? currentRock_->GetComponentInChildren<MeshMorpher>(true) : nullptr;
}
MeshPinchPan* TessaryManager::CurrentZoomPan() {
  if (currentRock_)
    if (MeshPinchPan* onRock = currentRock_->GetComponent<MeshPinchPan>()) return onRock;
  // Falls back to the component that BuildRock stored.
  return currentZoomPan_.Get();
}
MeshHintFocus* TessaryManager::CurrentHintFocus() { return currentHintFocus_.Get(); }

// CurrentPainter() reads currentRock_, so the listener has to come off before the assignment and
// go on after it; otherwise the old painter would keep relaying its hits. Two nulls clear the
// pair. The data comes by value, which lets BuildRock pass currentData_ itself.
void TessaryManager::SetCurrentRock(Engine::Object* rock, std::shared_ptr<PlonketData> data) {
  TessaryManager* manager = Instance();
  if (manager && CurrentPainter())
    CurrentPainter()->PaintHitProcessed.RemoveListener(manager, &TessaryManager::RelayPaintHit);
  currentRock_ = rock;
  currentData_ = std::move(data);
  if (manager && CurrentPainter())
    CurrentPainter()->PaintHitProcessed.AddListener(manager, &TessaryManager::RelayPaintHit);
}

void TessaryManager::RelayPaintHit(PaintHit hit) {
  // One line per tap that paints, for those who follow a play from the log alone.
  Platform::Log::Info("Tap paints area " + std::to_string(hit.valFrom) + " with " +
                      (hit.plonketColor ? hit.plonketColor->Name() : std::string("no colour")));
  // The hit is moved away here, so the log line has to read it first.
  UserPaintedArea.Invoke(std::move(hit));
}

// Prepares the data of a new painting but builds nothing; the rock appears only after a
// RebuildRockInstance call. The mode in force at this moment is written into the data.
void TessaryManager::InitializeRock(const std::string& protoId, bool resetBackground) {
  DisposeCurrentRock();
  currentData_ = PlonketData::New(true);
  if (resetBackground) currentData_->background.clear();
  currentData_->proto = protoId;
  currentData_->isPBN = GameMode() == Tessary::GameMode::PaintByNumbers;
}

void TessaryManager::SelectRock(const std::string& rockId) {
  RockCollectionManager& collections = *ThrowIfNull(RockCollectionManager::Instance());
  const std::shared_ptr<RockData> rock = collections.GetRockFromPrefabId(rockId);
  TessaryUI* ui = TessaryUI::Instance();
  RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  CollectionRockButton* button = menu ? menu->FindButton(*rock) : nullptr;
  // A missing UI, a missing menu and a rock without a button all end here, before the current
  // selection is changed.
  if (!button) throw Engine::ArgumentError("no menu button for rock: " + rockId);
  RockCollectionManager::SetCurrentSelection(RockSelection(*button));
}

void TessaryManager::RebuildRockInstance(std::shared_ptr<PlonketData> data, RockRebuildOptions options) {
  // For the painting already on stage the renderer is just switched back on, and the options play
  // no part.
  if (IsSelectedRockBuilt(data.get())) {
    ShowCurrentRock();
    return;
  }
  DisposeCurrentRock();
  currentData_ = std::move(data);
  // Recorded before the build, so the painting counts as the last one even if the build throws.
  // OpenPlonketHandler records it after success instead.
  RememberAsLast();
  RebuildRockInstance(options);
}

// Turns a build failure into an analytics event and a GeneralError: "no prefab" becomes "Cant
// rebuild rock: no prefab". A rock that was already instantiated stays current, so cleaning up is
// left to the caller, as in the catch block of OpenPlonketHandler.
void TessaryManager::RebuildRockInstance(RockRebuildOptions options) {
  try {
    BuildRock(options);
  } catch (const std::exception& error) {
    TessaryAnalytics::SendError("LoadError", error.what());
    throw Engine::GeneralError(std::string("Cant rebuild rock: ") + error.what());
  }
}

void TessaryManager::BuildRock(RockRebuildOptions options) {
  // Has to come first: the new rock's own reflections override is initialised further down, and a
  // later reset would undo it.
  ResetEnvironmentReflections();
  PlonketData& data = *ThrowIfNull(currentData_);
  data.Load();

  // The rock built is the one the menu selected, whatever rock the painting names; a gift is shown on the rock it
  // names, found in the catalogue, since the menu's selection is the player's and not the sender's.
  std::shared_ptr<RockData> rockShared;
  std::shared_ptr<ThemedBackground> background;
  if (data.isGift) {
    const RockCollectionManager& collections = *ThrowIfNull(RockCollectionManager::Instance());
    rockShared = collections.GetRockFromPrefabId(data.proto);
    // A rock that belongs to no collection leaves background null, and ChangeBackground is then
    // called with null.
    if (const auto collection = collections.GetCollectionFromRock(rockShared)) background = collection->Background;
  } else {
    const RockSelection& selection = RockCollectionManager::GetCurrentSelection();
    rockShared = selection.Rock;
    background = selection.Background();
  }
  const RockData& rockData = *ThrowIfNull(rockShared);
  Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate(LoadResource::RockPrefab(rockData.PrefabId()),
                                                                  &GetObject().GetTransform());
  // Overwrites the transform that came with the template, so the rock sits at the manager's
  // origin, unrotated and at scale 1.
  rock.GetTransform().SetLocalScale({1, 1, 1});
  rock.GetTransform().SetLocalPosition({0, 0, 0});
  rock.GetTransform().SetLocalEulerAngles({0, 0, 0});
  // Must precede the checks below, since CurrentPainter() and its siblings look at currentRock_.
  SetCurrentRock(&rock, currentData_);

  MeshPainter& painter = *ThrowIfNull(CurrentPainter());
  // These calls matter for the check alone: a prefab that lacks one of the parts fails here,
  // before the painter starts.
  ThrowIfNull(CurrentRotator());
  ThrowIfNull(CurrentAnimator());
  ThrowIfNull(CurrentMorpher());

  MeshPinchPan* zoomPan = rock.GetComponent<MeshPinchPan>();
  if (!zoomPan) zoomPan = &rock.AddComponent<MeshPinchPan>();
  currentZoomPan_ = &zoomPan->Initialize();
  // Assigned even when nothing is found, so the focus of the previous rock is not kept.
  currentHintFocus_ = rock.GetComponentInChildren<MeshHintFocus>(true);
  if (MeshHintFocus* focus = currentHintFocus_.Get()) focus->Initialize();

  // Runs before Init, so the painter starts on data that has been through this step.
  ValidateIndexedColoring::Perform(rockData, painter, data);
  painter.Init(currentData_, options);
  CurrentRotator()->SetIsActive(true);
  if (auto* reflections = rock.GetComponentInChildren<EnvironmentReflectionsOverride>(true)) reflections->Initialize();
  if (BackgroundManager* backgrounds = BackgroundManager::Instance()) backgrounds->ChangeBackground(background);
  // Sent last, so listeners find the painter, rotator, zoom and background already set up.
  RockRebuilt.Invoke();
}

// Compares addresses, not uuids: a second PlonketData object for the same painting counts as not
// built.
bool TessaryManager::IsSelectedRockBuilt(const PlonketData* data) const {
  return currentRock_ && data && data == currentData_.get();
}

// Clears the data along with the rock, so callers assign currentData_ after this call. Without a
// rock it returns early and leaves currentData_ as it was.
void TessaryManager::DisposeCurrentRock() {
  if (!currentRock_) return;
  Engine::Object::Destroy(*currentRock_);
  SetCurrentRock(nullptr, nullptr);
  AppManager::Cleanup();
}

void TessaryManager::ShowCurrentRock() {
  if (!currentRock_) return;
  if (auto* renderer = currentRock_->GetComponentInChildren<Engine::MeshRenderer>(true)) renderer->SetEnabled(true);
}

// Switches off the renderer but keeps the object, so ShowCurrentRock can bring it back without a
// rebuild. Returns true if there was an active rock; the rotator is halted and the morph reset
// even on an inactive one.
bool TessaryManager::HideRock() {
  if (!currentRock_) return false;
  if (PlonketRotator* rotator = CurrentRotator()) rotator->Halt();
  if (MeshMorpher* morpher = CurrentMorpher()) morpher->Reset();
  if (!currentRock_->ActiveInHierarchy()) return false;
  if (auto* renderer = currentRock_->GetComponentInChildren<Engine::MeshRenderer>(true)) renderer->SetEnabled(false);
  return true;
}

// Reads the object's active state, which HideRock does not change, so this stays true while just
// the renderer is off.
bool TessaryManager::IsPlonketVisible() const { return currentRock_ && currentRock_->ActiveInHierarchy(); }

void TessaryManager::RememberAsLast() {
  // Gifts are kept here too, so BackToPlayMode can return to one; the stored uuid below leaves
  // them out.
  lastPlonketData_ = currentData_;
  IconCaptured.Invoke();
  // A received gift is no painting of the player's to come back to.
  if (currentData_ && !currentData_->isGift)
    Kelvorin::SDK::KelvorinPrefs::Store().SetString("LastRockUsed", currentData_->uuid);
}

void TessaryManager::SetLastCreated(bool reset) { lastCreatedPlonket_ = reset ? nullptr : currentData_; }

namespace {

void PlayOpenedExistingRock() {
  if (AudioManager* audio = AudioManager::Instance(); audio && GameSettings::Current())
    audio->Play(GameSettings::Current()->GameAudioTriggers.OpenedExistingRock);
}

}  // namespace

void TessaryManager::StartPaintingExistingRock(std::shared_ptr<PlonketData> data, bool fromGallery, bool /*fromGift*/) {
  if (!data) {
    Platform::Log::Error("rock data is null.");
    NotificationPanel::ShowNotification(UiTexts::Get("Unable to load rock."));
    return;
  }
  // The rock on stage is reused: no rebuild and no busy panel, just the opening effects and the
  // renderer.
  if (data == currentData_ && currentRock_) {
    StartPlayMode(PlayMenuMode::SharePanel);
    PlayOpenedExistingRock();
    if (MeshAnimator* animator = CurrentAnimator()) animator->GalleryOpen();
    if (PlonketRotator* rotator = CurrentRotator()) rotator->Reset();
    if (MeshPainter* painter = CurrentPainter()) painter->PaintBurst(true);
    ShowCurrentRock();
    return;
  }
  // Set before the routine runs, so BackToPlayMode can try this painting again even if it fails to
  // open.
  lastPlonketData_ = data;
  PlayOpenedExistingRock();
  StartRoutine(OpenPlonketHandler(std::move(data), fromGallery));
}

Engine::Routine TessaryManager::OpenPlonketHandler(std::shared_ptr<PlonketData> data, bool fromGallery) {
  PlonketUI::BusyPanelShow(false);
  DisposeCurrentRock();
  // Has to follow the disposal, which clears currentData_ together with the old rock.
  currentData_ = data;
  try {
    RebuildRockInstance(RockRebuildOptions::UseBurstPaint);
    StartPlayMode(PlayMenuMode::SharePanel);
    // From the gallery the rock stays hidden until the next frame and comes back as its opening
    // animation starts.
    if (fromGallery) HideRock();
    RememberAsLast();
  } catch (const std::exception& error) {
    // Whichever road opened it, the player learns why the rock did not open; the file itself is left alone.
    DisposeCurrentRock();
    // The disposal skips the data when no rock exists, and a build can fail that early. The local
    // data still holds the painting for the failure report.
    currentData_ = nullptr;
    PaintingOpenFailure::Perform(data.get(), error);
    co_return;
  }
  co_await Engine::WaitForNextFrame{};
  if (fromGallery) {
    ShowCurrentRock();
    if (MeshAnimator* animator = CurrentAnimator()) animator->GalleryOpen();
  }
  PlonketUI::BusyPanelHide();
}

void TessaryManager::BackToPlayMode() {
  if (lastPlonketData_) StartPaintingExistingRock(lastPlonketData_, false, false);
}

// Makes a painting current but unseen, without touching lastPlonketData_ or the LastRockUsed
// preference. A failed build is logged here and not thrown on, and HideRock accepts that there may
// be no rock.
void TessaryManager::OpenHide(std::shared_ptr<PlonketData> data) {
  if (data != currentData_ || !currentRock_) {
    DisposeCurrentRock();
    currentData_ = std::move(data);
    try {
      RebuildRockInstance(RockRebuildOptions::UseFastPaint);
    } catch (const std::exception& error) {
      Platform::Log::Warning(std::string("failed in open/hide\n") + error.what());
    }
  }
  HideRock();
}

void TessaryManager::ResetEnvironmentReflections() {
  // Does nothing while no earlier reflections are stored.
  if (previousReflectionsData) previousReflectionsData->ReplaceCurrent();
}

}  // namespace Tessary
