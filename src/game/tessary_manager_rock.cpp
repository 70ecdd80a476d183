#include "data/paintings/plonket_data.h"
#include "data/settings/rendering_reflection_data.h"
#include "game/tessary_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/morph/mesh_morpher.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "painting/rock/plonket_rotator.h"

namespace Tessary {

Engine::Handle<Engine::Object> TessaryManager::CurrentRock() { return currentRock_; }
PlonketData* TessaryManager::CurrentData() { return currentData_.get(); }
std::shared_ptr<PlonketData> TessaryManager::CurrentDataShared() { return currentData_; }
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
  return currentRock_ ? currentRock_->GetComponent<MeshMorpher>() : nullptr;
}
MeshPinchPan* TessaryManager::CurrentZoomPan() {
  return currentRock_ ? currentRock_->GetComponent<MeshPinchPan>() : currentZoomPan_.Get();
}
MeshHintFocus* TessaryManager::CurrentHintFocus() { return currentHintFocus_.Get(); }

void TessaryManager::SetCurrentRock(Engine::Object* rock, std::shared_ptr<PlonketData> data) {
  TessaryManager* manager = Instance();
  if (manager && CurrentPainter())
    CurrentPainter()->PaintHitProcessed.RemoveListener(manager, &TessaryManager::RelayPaintHit);
  currentRock_ = rock;
  currentData_ = std::move(data);
  if (manager && CurrentPainter())
    CurrentPainter()->PaintHitProcessed.AddListener(manager, &TessaryManager::RelayPaintHit);
}

void TessaryManager::RelayPaintHit(PaintHit hit) { UserPaintedArea.Invoke(std::move(hit)); }

void TessaryManager::InitializeRock(const std::string&, bool) {}
void TessaryManager::RebuildRockInstance(std::shared_ptr<PlonketData>, RockRebuildOptions) {}
void TessaryManager::RebuildRockInstance(RockRebuildOptions) {}
void TessaryManager::BuildRock(RockRebuildOptions) {}
bool TessaryManager::IsSelectedRockBuilt(const PlonketData* data) const {
  return currentRock_ && data && data == currentData_.get();
}
void TessaryManager::DisposeCurrentRock() {}
void TessaryManager::ShowCurrentRock() {}
bool TessaryManager::HideRock() { return false; }
bool TessaryManager::IsPlonketVisible() const { return currentRock_ && currentRock_->ActiveInHierarchy(); }
void TessaryManager::RememberAsLast() { lastPlonketData_ = currentData_; }
void TessaryManager::SetLastCreated(bool reset) { lastCreatedPlonket_ = reset ? nullptr : currentData_; }
void TessaryManager::StartPaintingExistingRock(std::shared_ptr<PlonketData>, bool, bool) {}
Engine::Routine TessaryManager::OpenPlonketHandler(std::shared_ptr<PlonketData>, bool) { co_return; }
void TessaryManager::FailedToOpen(const std::shared_ptr<PlonketData>&, bool, const std::string&) {}
void TessaryManager::BackToPlayMode() {}
void TessaryManager::OpenHide(std::shared_ptr<PlonketData>) {}
void TessaryManager::ResetEnvironmentReflections() {
  if (previousReflectionsData) previousReflectionsData->ReplaceCurrent();
}

}  // namespace Tessary
