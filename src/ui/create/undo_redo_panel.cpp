/*
 * Tints the two buttons and runs their steps against a painter handle that is taken when the panel
 * is shown. Refreshes and clicks all go through `ActivePainter`, so a painter that is gone or
 * inactive leaves the tints as they were and turns clicks into nothing. `Update` repeats the
 * tinting, so a step made elsewhere needs no notice to this panel.
 */
#include "ui/create/undo_redo_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "services/app/app_manager_analytics.h"

namespace Tessary {
namespace {

// Searches in two steps because both buttons name their image "ButtonImage": looking for it
// straight from the panel could return the other button's.
Engine::Image* ButtonImage(Engine::Object& panel, std::string_view button) {
  Engine::Object* holder = GameUtils::DeepChild(panel, button);
  return holder ? GameUtils::DeepChild<Engine::Image>(*holder, "ButtonImage") : nullptr;
}

void StepTaken(std::string_view eventName) {
  Components::Managers::AppManagerAnalytics::AnalyticsEvent(eventName);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

}  // namespace

void UndoRedoPanel::Describe(Engine::Fields<UndoRedoPanel>& fields) {
  fields.Field("UndoButtonImage", &UndoRedoPanel::UndoButtonImage)
      .Field("RedoButtonImage", &UndoRedoPanel::RedoButtonImage)
      .Operation("OnUndo", &UndoRedoPanel::OnUndo)
      .Operation("OnRedo", &UndoRedoPanel::OnRedo);
}

void UndoRedoPanel::Awake() {
  // An image already set in the scene data is kept; the search by name only fills an empty handle.
  if (!UndoButtonImage) UndoButtonImage = ButtonImage(GetObject(), "UndoButton");
  if (!RedoButtonImage) RedoButtonImage = ButtonImage(GetObject(), "RedoButton");
}

bool UndoRedoPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void UndoRedoPanel::SetIsActive(bool active) {
  GetObject().SetActive(active);
  if (!active) return;
  // The handle is renewed only here, so a change of painter while the panel stays open is not
  // followed until the next showing.
  painter_ = TessaryManager::CurrentPainter();
  RefreshButtons();
}

MeshPainter* UndoRedoPanel::ActivePainter() const {
  MeshPainter* painter = painter_.Get();
  return painter && painter->IsActive() ? painter : nullptr;
}

void UndoRedoPanel::RefreshButtons() {
  const MeshPainter* painter = ActivePainter();
  if (!painter) return;
  if (Engine::Image* undo = UndoButtonImage.Get()) undo->SetColor(painter->CanUndo() ? enabledColor : disabledColor);
  if (Engine::Image* redo = RedoButtonImage.Get()) redo->SetColor(painter->CanRedo() ? enabledColor : disabledColor);
}

void UndoRedoPanel::OnUndo() {
  // The grey tint does not block the click; the result of `Undo` does the gating, so a press with
  // nothing to undo sends no event and makes no sound.
  if (MeshPainter* painter = ActivePainter(); painter && painter->Undo()) StepTaken("UserUndo");
}

void UndoRedoPanel::OnRedo() {
  if (MeshPainter* painter = ActivePainter(); painter && painter->Redo()) StepTaken("UserRedo");
}

}  // namespace Tessary
