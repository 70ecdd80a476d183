// Opening and closing the palette, the first colour of a painting, and the current colour.
#include "ui/create/color_palette.h"

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/rocks/rock_data.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scroll_snap.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "services/app/app_manager_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/create_header_panel.h"
#include "ui/palette/color_category_tab.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/element_name_panel.h"
#include "ui/palette/hider.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::SDK::RemoteConfigHelper;
namespace {

// Used without a rock selection, and again when the rock's first colour is not in the catalogue or
// has no group.
constexpr const char* FallbackColorName = "basic2";

/// The name of the first colour of the rock being painted; the fallback without a selection.
std::string SelectedRockFirstColor() {
  const auto& selection = RockCollectionManager::CurrentSelection();
  if (!selection || !selection->Rock) return FallbackColorName;
  return selection->Rock->FirstColor();
}

}  // namespace

// The scene data binds to these names, so they must stay as they are even if a member is renamed.
// "ChangeGroupHeader" leads to the overload taking an index, and "OnScroll" to the one taking a
// vector.
void ColorPalette::Describe(Engine::Fields<ColorPalette>& fields) {
  fields.Field("HeadersScroller", &ColorPalette::HeadersScroller)
      .Field("NamePanel", &ColorPalette::NamePanel)
      .Field("ColorPanelHider", &ColorPalette::ColorPanelHider)
      .Field("ActiveColorGroup", &ColorPalette::ActiveColorGroup)
      .Field("HeaderTemplate", &ColorPalette::HeaderTemplate)
      .Field("categoryTabs", &ColorPalette::categoryTabs)
      .Operation("ChangeGroupHeader", &ColorPalette::ChangeGroupHeaderAt)
      .Operation("OnScroll", &ColorPalette::OnScrollMoved)
      .Operation("Refresh", &ColorPalette::Refresh)
      .Operation("SetIsActive", &ColorPalette::SetIsActive)
      .Operation("SoftRefresh", &ColorPalette::SoftRefresh);
}

void ColorPalette::Init() {
  // Several entry points call this, and whichever comes first does the work. Handles already
  // filled from the scene data are kept; only empty ones are searched for by name.
  if (ready_) return;
  ready_ = true;
  Engine::Object& root = GetObject();
  if (!HeadersScroller) HeadersScroller = GameUtils::DeepChild<Engine::ScrollSnap>(root, "HeadersScroller");
  if (!NamePanel) NamePanel = GameUtils::DeepChild<ElementNamePanel>(root, "ColorGroupNamePanel");
  if (!ColorPanelHider) ColorPanelHider = GameUtils::DeepChild<Hider>(root, "ColorPanelHider");
  if (ElementNamePanel* label = NamePanel.Get()) label->SetIsActive(false);
  if (Hider* cover = ColorPanelHider.Get()) cover->Hide(true);
}

bool ColorPalette::IsActive() const { return GetObject().ActiveInHierarchy(); }

void ColorPalette::SetIsActive(bool active) {
  // Cleared on opening and on closing. On opening this must precede `ChooseFirstColor`, whose
  // `SetColor` stores the first entry of the new session.
  cachedColors_.clear();
  GetObject().SetActive(active);
  if (!active) {
    StopAllRoutines();
    // A stopped `RefreshNextButtonCR` never reaches its own reset. Left set, the flag would keep
    // `UserPainted` from starting the routine after the next opening.
    nextPending_ = false;
    return;
  }
  Init();
  ChooseFirstColor();
  Painted = false;
  UserChangedColor = false;
  if (Hider* cover = ColorPanelHider.Get()) cover->Hide(true);
}

// A pending group takes precedence over the rock's first colour, and it is not cleared here, so it
// also applies to later openings until it is replaced.
void ColorPalette::ChooseFirstColor() {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  if (!catalogue) return;
  std::shared_ptr<CreateElementPlonketColor> color;
  std::shared_ptr<CreateElementColorGroup> group;
  if (pendingColorGroup) {
    group = pendingColorGroup;
    const int count = static_cast<int>(group->colors.size());
    // A group of one colour has nothing to draw but its first.
    const int index = count > 1 ? Engine::Time::Random().Range(1, count) : 0;
    // With more than one colour the draw starts at index 1, leaving out the first, and relies on
    // `Range` excluding its upper end. An empty group leaves `color` null, and the `SetColor`
    // below then clears the current colour.
    if (count > 0) color = group->colors[static_cast<size_t>(index)];
  } else {
    std::string name = SelectedRockFirstColor();
    color = catalogue->GetColorByName(name);
    if (!color || !color->Group()) {
      // `name` changes along with the colour because the search for the closest basic colour below
      // starts from it.
      name = FallbackColorName;
      color = catalogue->GetColorByName(name);
    }
    group = color ? color->Group() : nullptr;
    // A hidden group gets no header in the list, so there would be nothing to scroll to. Unless
    // the remote switch allows it, a basic colour and its group take its place.
    if (group && group->isHidden && !RemoteConfigHelper::GetBool("ShowLockedFirstPalette", false)) {
      color = catalogue->GetColorByName(catalogue->ClosestBasicColorName(name));
      group = color ? color->Group() : nullptr;
    }
  }
  // Scrolling comes before `SetColor`: should the list announce the new header during the call,
  // `ChangeGroupHeader` replaces the colour buttons and may pick another colour. `SetColor` then
  // has the last word and marks the right button.
  ScrollToGroup(group, false, true, true);
  SetColor(color, false);
  if (ElementNamePanel* label = NamePanel.Get()) label->Reset();
}

void ColorPalette::SetColor(const std::shared_ptr<CreateElementPlonketColor>& color, bool user) {
  Color = color;
  // Remembered for non-user changes as well; `ChangeColorWithGroup` looks here when the group
  // becomes active again. A null colour clears `Color` and unmarks every button, but leaves the
  // cache alone.
  if (color)
    if (const auto group = color->Group()) cachedColors_[group.get()] = color;
  for (const auto& entry : colorButtons)
    if (CreateElementButton* button = entry.Get()) button->SetSelected(color && button->Element().get() == color.get());
  if (!user) return;
  UserChangedColor = true;
  if (Hider* cover = ColorPanelHider.Get()) cover->Hide(true);
  PlayClick();
}

bool ColorPalette::ColorCaptured(const std::shared_ptr<CreateElementPlonketColor>& color) {
  if (color) {
    Components::Managers::AppManagerAnalytics::AnalyticsEvent("ColorPicker", {{"color", color->Name()}});
    ScrollToGroup(color->Group(), false, false, true);
  }
  // This also caches the colour for its group, so when the animated scroll later centres that
  // group, `ChangeColorWithGroup` finds the captured colour instead of choosing by position. A
  // null colour skips the scroll and leaves no colour current.
  SetColor(color, false);
  return false;
}

void ColorPalette::UserPainted(const PaintHit& hit) {
  if (!GetObject().ActiveInHierarchy()) return;
  if (hit.layerInd != 1) throw Engine::InvalidOperationError("tessary only supports one paint layer");
  Painted = true;
  if (Hider* cover = ColorPanelHider.Get()) cover->Hide(true);
  // The painter tells the palette before it records the area, so the next button is refreshed once the frame's
  // fills are all recorded: the last fill turns the tick green at once, and an undo that empties an area turns it
  // back. By then the free-paint mode has shown the number panel's next at the fill's start; the header's own takes
  // over from it.
  if (!nextPending_) {
    nextPending_ = true;
    StartRoutine(RefreshNextButtonCR());
  }
}

Engine::Routine ColorPalette::RefreshNextButtonCR() {
  co_await Engine::WaitForEndOfFrame{};
  // Reset before the header is updated, so a fill reported from here on starts a new routine.
  // Fills that came earlier in the frame share this one.
  nextPending_ = false;
  if (CreateHeaderPanel* header = PlonketUI::CreateHeaderPanel.Get()) header->ShowNextButtonFreePaint();
}

void ColorPalette::PlayClick() const {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

}  // namespace Tessary
