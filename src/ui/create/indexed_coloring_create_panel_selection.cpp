/*
 * Animates the selection of a number button and the removal of a completed one.
 * `HandleButtonSelected` puts every button at rest, records the new selection, slides it into view
 * and grows its content. `RemoveSelectedButton` disables the selected button and starts two
 * independent routines: `RemoveButtonCR` shrinks it away, and `SelectNextCR` waits for the
 * colouring to end and clicks the next enabled button, which leads back to `HandleButtonSelected`.
 * `selected_` keeps pointing at the completed button in between, which is how `SelectNextCR`
 * notices that the player has chosen another.
 */
#include <algorithm>

#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_create_panel.h"

namespace Tessary {
namespace {

// The fallback is static so that the returned reference stays valid after the call when no
// settings are loaded.
const PaintByNumbersUIData& UISettings() {
  static const PaintByNumbersUIData defaults;
  const GameSettings* settings = GameSettings::Current();
  return settings ? settings->PaintedByNumbersUI : defaults;
}

}  // namespace

void IndexedColoringCreatePanel::RestContent(Tessary::IndexedColorButton& button) const {
  Engine::RectTransform* content = button.Content.Get();
  if (content) {
    // The selection tweens carry this content as their target. One still running would overwrite
    // the scale and position set below on its next step.
    Engine::TweenSystem::Main().KillAll(content);
    content->SetLocalScale(Engine::Vector3(1));
    content->SetLocalPosition(restPosition_);
  }
  // At rest the overlay shows just for a number that is all but complete. Progress 0.9995 leaves a
  // target of 0.0005 and shows it; progress 0.5 leaves 0.5 and hides it.
  if (Engine::Image* progress = button.Progress.Get()) progress->GetObject().SetActive(button.TargetProgress < 0.001F);
}

void IndexedColoringCreatePanel::ScrollIntoView(Tessary::IndexedColorButton& button) const {
  auto* scroll = button.GetObject().GetComponentInParent<Engine::ScrollRect>();
  Engine::RectTransform* content = scroll ? scroll->Content().Get() : nullptr;
  const Engine::RectTransform* viewport = scroll ? scroll->Viewport().Get() : nullptr;
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.GetTransform());
  // Without a scroll view around the button there is nothing to slide, and the scrolled content
  // itself cannot be centred within itself.
  if (!content || !viewport || !rect || &rect->GetObject() == &content->GetObject()) return;
  // The row's content is anchored at the viewport's left edge: the part in view runs from -x to -x + width.
  const float margin = 12;
  // The local position is that of the pivot, so it is shifted to the middle. A button at x 100, 80
  // wide, with pivot 0 has its centre at 140; with pivot 0.5 the shift is zero.
  const float centre = rect->LocalPosition().x + (0.5F - rect->Pivot().x) * rect->Rect().width;
  const float half = rect->Rect().width * 0.5F + margin;
  const float width = viewport->Rect().width;
  const Engine::Vector2 from = content->AnchoredPosition();
  // A button out of view, even in part, comes to the middle, with its neighbours on both sides.
  if (centre - half >= -from.x && centre + half <= -from.x + width) return;
  // With a viewport 400 wide and the content at x -200, the part in view is 200 to 600. A button
  // centred at 580 with a half width of 52 reaches 632, so the content is sent to 200 - 580 =
  // -380, subject to the limits of `WithinEdges`.
  const Engine::Vector2 to = scroll->WithinEdges({width * 0.5F - centre, from.y});
  if (to == from) return;
  // Scrolling left over from a drag would otherwise move the content against the tween.
  scroll->StopMovement();
  const Engine::Handle<Engine::RectTransform> target(content);
  Engine::TweenSystem::Main()
      .FromTo<Engine::Vector2>(
          [target](Engine::Vector2 position) {
            if (target) target->SetAnchoredPosition(position);
          },
          from, to, 0.25F)
      .SetTarget(content);
}

// The chosen button is reset along with the rest, so choosing it again replays its growth from the
// rest state.
void IndexedColoringCreatePanel::HandleButtonSelected(Tessary::IndexedColorButton& button) {
  for (const auto& each : _buttons)
    if (each) RestContent(*each);
  selected_ = Engine::Handle<Tessary::IndexedColorButton>(&button);
  ScrollIntoView(button);
  // Must follow the reset above, which hides the overlay of an unfinished number.
  if (Engine::Image* progress = button.Progress.Get()) progress->GetObject().SetActive(true);
  Engine::RectTransform* content = button.Content.Get();
  if (!content) return;
  const PaintByNumbersUIData& settings = UISettings();
  const Engine::Handle<Engine::RectTransform> target(content);
  Engine::TweenSystem& tweens = Engine::TweenSystem::Main();
  tweens
      .To<Engine::Vector3>([target] { return target->LocalScale(); },
                           [target](Engine::Vector3 scale) {
                             if (target) target->SetLocalScale(scale);
                           },
                           settings.ButtonSelectedSize, settings.ButtonSelectionAnimationTime)
      .SetTarget(content);
  tweens
      .To<Engine::Vector3>([target] { return target->LocalPosition(); },
                           [target](Engine::Vector3 position) {
                             if (target) target->SetLocalPosition(position);
                           },
                           restPosition_ + settings.ButtonSelectedOffset, settings.ButtonSelectionAnimationTime)
      .SetTarget(content);
}

// `Disable` comes first, so that `FindNextEnabledButton` passes over this button. The index is
// handed over as a plain number, which stays usable if the button is destroyed while the routine
// waits.
void IndexedColoringCreatePanel::RemoveSelectedButton() {
  Tessary::IndexedColorButton* button = SelectedButton();
  if (!button) return;
  // No more taps on a finished number, from this frame on.
  button->Disable();
  StartRoutine(RemoveButtonCR(Engine::Handle<Tessary::IndexedColorButton>(button)));
  StartRoutine(SelectNextCR(button->Index()));
}

Engine::Routine IndexedColoringCreatePanel::RemoveButtonCR(Engine::Handle<Tessary::IndexedColorButton> button) {
  const PaintByNumbersUIData& settings = UISettings();
  if (AudioManager* audio = AudioManager::Instance())
    if (const GameSettings* game = GameSettings::Current()) audio->Play(game->GameAudioTriggers.CompletedColorCategory);
  // A delay of zero or more is a fixed wait in seconds; a negative one means waiting for the
  // progress overlay to drain.
  if (settings.ButtonDownscaleStartDelay >= 0)
    co_await Engine::WaitForSeconds{settings.ButtonDownscaleStartDelay};
  else
    co_await Engine::WaitUntil{[button] {
      // A destroyed button or a missing overlay ends the wait too, so the routine cannot hang on
      // it. Otherwise a fill of 0.009 passes and 0.02 keeps waiting.
      const Engine::Image* progress = button ? button->Progress.Get() : nullptr;
      return !progress || progress->FillAmount() < 0.01F;
    }};
  // `Dispose` may have destroyed the button during the wait.
  if (!button) co_return;

  auto* rect = dynamic_cast<Engine::RectTransform*>(&button->GetTransform());
  const Engine::Handle<Engine::RectTransform> shrinking(rect);
  const Engine::Vector3 from = button->GetTransform().LocalScale();
  // Scales the button's own transform, not its `Content`, so the `KillAll` in `RestContent` does
  // not stop the shrinking when another number is selected.
  const Engine::Tween tween = Engine::TweenSystem::Main()
                                  .FromTo<Engine::Vector3>(
                                      [shrinking](Engine::Vector3 scale) {
                                        if (!shrinking) return;
                                        shrinking->SetLocalScale(scale);
                                        // The row follows its children's scale, so it closes the gap as the button
                                        // shrinks.
                                        if (auto* row = dynamic_cast<Engine::RectTransform*>(shrinking->Parent()))
                                          Engine::LayoutRebuilder::MarkForRebuild(*row);
                                      },
                                      from, Engine::Vector3(0), settings.ButtonDownscaleTime)
                                  .SetEase(settings.ButtonAnimationEase)
                                  .SetTarget(rect);
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitUntil{[tween] { return !tween.IsActive(); }};
  // Hidden rather than removed from `_buttons`: positions there must keep matching `Index()`, and
  // `Dispose` destroys the object later.
  if (button) button->GetObject().SetActive(false);
}

Engine::Routine IndexedColoringCreatePanel::SelectNextCR(int completedIndex) {
  co_await Engine::WaitForNextFrame{};
  // Ends at once if there is no painter.
  co_await Engine::WaitWhile{[] {
    const MeshPainter* painter = TessaryManager::CurrentPainter();
    return painter && painter->IsColoring();
  }};
  // A number the player chose meanwhile stays chosen.
  const Tessary::IndexedColorButton* selected = SelectedButton();
  // Also stops here after a disposal, which leaves no selection.
  if (!selected || selected->Index() != completedIndex) co_return;
  if (Tessary::IndexedColorButton* next = FindNextEnabledButton(completedIndex)) next->ForceSelection();
}

}  // namespace Tessary
