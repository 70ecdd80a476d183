// The header list: rebuilding it from the catalogue, scrolling it, following it with the colours, the label and the
// category tabs.
#include <cmath>
#include <limits>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/plonket_create_data.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/extension_methods.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/color_palette.h"
#include "ui/palette/color_category_tab.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/element_name_panel.h"

namespace Tessary {

using Kelvorin::SDK::RemoteConfigHelper;
namespace {

// Returns null when the list, its scroll rect or the content is absent, so callers may pass a null
// list and get no elements.
Engine::RectTransform* ListContent(const Engine::ScrollSnap* list) {
  const Engine::ScrollRect* scroll = list ? list->GetComponent<Engine::ScrollRect>() : nullptr;
  return scroll ? scroll->Content().Get() : nullptr;
}

/// The list's elements as the snapping list counts them: the content's active children, in order.
std::vector<Engine::Object*> ListElements(const Engine::ScrollSnap* list) {
  // The index from `CenteredIndex()` and from the list's notification points into this vector, not
  // into `groupHeaders`. With children A, B, C and B switched off, index 1 is C.
  std::vector<Engine::Object*> elements;
  if (Engine::RectTransform* content = ListContent(list))
    for (Engine::Transform* child : content->Children())
      if (child->GetObject().ActiveSelf()) elements.push_back(&child->GetObject());
  return elements;
}

}  // namespace

// Hidden outranks guide: a hidden group is not listed even with `ShowGuides` on inside the editor.
bool ColorPalette::Listed(const CreateElementColorGroup& group) {
  if (group.isHidden) return false;
  return !group.isGuide || (ShowGuides && Kelvorin::EditorMode::IsInsideEditor());
}

std::vector<std::shared_ptr<CreateElementColorGroup>> ColorPalette::VisibleGroups() const {
  std::vector<std::shared_ptr<CreateElementColorGroup>> visible;
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  if (!catalogue) return visible;
  // The source depends on `useCategories`, so `Refresh` settles that flag before it calls this.
  for (const auto& group : useCategories ? catalogue->colorGroupsCategorized : catalogue->colorGroups)
    if (group && Listed(*group)) visible.push_back(group);
  return visible;
}

void ColorPalette::Refresh(bool keepPos) {
  Init();
  // The centred group must be read before the headers are bound again. The group is remembered and
  // not the button, since the same button may carry another group afterwards.
  CreateElementButton* centred = CenteredHeader();
  std::shared_ptr<CreateElementColorGroup> remembered = centred ? centred->ColorGroup() : nullptr;
  if (!ActiveColorGroup) ActiveColorGroup = GameUtils::DeepChild<CreateElementButton>(GetObject(), "ActiveColorGroup");

  if (!HeaderTemplate) {
    if (Engine::ScrollSnap* list = HeadersScroller.Get())
      HeaderTemplate = list->GetObject().GetComponentInChildren<CreateElementButton>(true);
    // A template found here doubles as the first header: once in `groupHeaders` it is bound to a
    // visible group like the rest, and clones are made only for the groups left over.
    if (HeaderTemplate) {
      groupHeaders.emplace_back(HeaderTemplate.Get());
    } else {
      Platform::Log::Error("ColorPalette: " + Name() + " has no group button template under HeadersScroller");
    }
  }
  // Categories need both the remote switch and a finished onboarding. The flag is evaluated afresh
  // on each refresh, so the list can change its source between two calls.
  useCategories = RemoteConfigHelper::GetBool("UseColorCategories", true) && TessaryManager::OnboardingDone();
  const auto visible = VisibleGroups();

  // Counts the visible groups that already have a header, and both loops advance it. With five
  // headers and three groups, the first three are bound and the last two switched off; with two
  // headers and three groups, one clone is added. A header that no longer exists is skipped
  // without using up a group.
  size_t bound = 0;
  for (const auto& entry : groupHeaders) {
    CreateElementButton* header = entry.Get();
    if (!header) continue;
    const bool used = bound < visible.size();
    header->GetObject().SetActive(used);
    if (!used) continue;
    header->SetElementData(visible[bound++], "", false);
    header->UpdateBadge(false);
  }
  if (CreateElementButton* source = HeaderTemplate.Get()) {
    for (; bound < visible.size(); ++bound) {
      CreateElementButton& header = source->Clone();
      header.GetObject().SetActive(true);
      header.SetElementData(visible[bound], "", false);
      header.UpdateBadge(false);
      groupHeaders.emplace_back(&header);
    }
  }
  // A closed palette has nothing to keep: its next opening centres the first colour's group.
  if (keepPos && IsActive()) StartRoutine(ScrollBackNextFrame(std::move(remembered)));
}

Engine::Routine ColorPalette::ScrollBackNextFrame(std::shared_ptr<CreateElementColorGroup> group) {
  // The group is taken by value, so the routine's own `shared_ptr` keeps it alive across the wait.
  // If it has lost its header by then, `ScrollToGroup` finds none and the list stays put; a null
  // group is ignored there.
  co_await Engine::WaitForNextFrame{};
  ScrollToGroup(group, false, true, false);
}

CreateElementButton* ColorPalette::CenteredHeader() const {
  const Engine::ScrollSnap* list = HeadersScroller.Get();
  if (!list) return nullptr;
  const auto elements = ListElements(list);
  const int index = list->CenteredIndex();
  // Covers an empty list and an index that no longer fits the active children.
  if (index < 0 || index >= static_cast<int>(elements.size())) return nullptr;
  return elements[static_cast<size_t>(index)]->GetComponent<CreateElementButton>();
}

CreateElementButton* ColorPalette::HeaderOf(const CreateElementColorGroup& group) const {
  // Compares by identity, and the first match wins. `Refresh` hands out groups in header order, so
  // a header in use is met before a switched-off one that may still hold an earlier group.
  for (const auto& entry : groupHeaders)
    if (CreateElementButton* header = entry.Get(); header && header->Element().get() == &group) return header;
  return nullptr;
}

bool ColorPalette::IsScrolling() const {
  const Engine::ScrollSnap* list = HeadersScroller.Get();
  const Engine::ScrollRect* scroll = list ? list->GetComponent<Engine::ScrollRect>() : nullptr;
  // A finger resting on the list counts as scrolling even at zero speed. After release, a leftover
  // speed of 0.01 or less counts as standing still.
  return scroll && (scroll->IsDragging() || glm::length(scroll->Velocity()) > 0.01F);
}

void ColorPalette::ScrollToGroup(const std::shared_ptr<CreateElementColorGroup>& group, bool user, bool instantScroll,
                                 bool showName) {
  if (!group) return;
  if (showName)
    if (ElementNamePanel* label = NamePanel.Get()) label->Show(group, user);
  // The label is shown before this test, so asking for the group already in the centre still names
  // it. It neither scrolls nor clicks, though, even for the player's own request.
  if (const CreateElementButton* centred = CenteredHeader(); centred && centred->Element().get() == group.get()) return;
  if (CreateElementButton* header = HeaderOf(*group))
    if (Engine::ScrollSnap* list = HeadersScroller.Get())
      ExtensionMethods::SnapScrollTo(*list, &header->GetObject(), instantScroll);
  if (user) PlayClick();
}

void ColorPalette::ChangeGroupHeaderAt(int index) {
  const auto elements = ListElements(HeadersScroller.Get());
  // An index out of range is passed on as null, which unmarks every header but leaves the active
  // group and the colour as they were.
  ChangeGroupHeader(index >= 0 && index < static_cast<int>(elements.size()) ? elements[static_cast<size_t>(index)]
                                                                            : nullptr);
}

void ColorPalette::ChangeGroupHeader(Engine::Object* header) {
  Init();
  CreateElementButton* button = header ? header->GetComponent<CreateElementButton>() : nullptr;
  for (const auto& entry : groupHeaders)
    if (CreateElementButton* each = entry.Get()) each->SetSelected(each == button);
  CreateElementButton* active = ActiveColorGroup.Get();
  if (!active || !button) return;
  const auto group = button->ColorGroup();
  // A repeated notification for the group already shown ends here, after the headers were marked,
  // so it does not change the colour again.
  if (!group || active->Element().get() == group.get()) return;
  // The active button must receive the group first: its sub-buttons become the colour buttons, and
  // `ChangeColorWithGroup` reads the new group from it. That call comes last because `SetColor`
  // marks the current colour among the buttons just taken over.
  active->SetElementData(group, "", false);
  if (ElementNamePanel* label = NamePanel.Get()) label->Show(group, false);
  if (useCategories) SetCategory(group->Category(), false);
  colorButtons = active->SubButtons;
  ChangeColorWithGroup();
}

void ColorPalette::ChangeColorWithGroup() {
  // With no current colour there is no position to carry over; the call only unmarks the new
  // group's buttons.
  if (!Color) {
    SetColor(nullptr, false);
    return;
  }
  const CreateElementButton* active = ActiveColorGroup.Get();
  const auto group = active ? active->ColorGroup() : nullptr;
  std::shared_ptr<CreateElementPlonketColor> result = Color;
  // When the remote switch is off or onboarding is still running, the colour stays as it is.
  // `SetColor` is still reached below, so the new buttons show whether they hold it.
  if (group && RemoteConfigHelper::GetBool("ChangeColorWithGroup", true) && TessaryManager::OnboardingDone()) {
    if (const auto cached = cachedColors_.find(group.get()); cached != cachedColors_.end()) {
      result = cached->second;
    } else {
      const auto own = Color->Group();
      // `own` stays in a local because `ownColors` refers into the group it holds. A colour
      // without a group is looked up in the new group itself.
      const auto& ownColors = own ? own->colors : group->colors;
      const auto at = std::find(ownColors.begin(), ownColors.end(), Color);
      const auto position = static_cast<size_t>(at - ownColors.begin());
      // A current colour at index 2 of its group selects index 2 of the new one. If the new group
      // has only two colours, index 2 does not exist: the error is logged and reported, and the
      // old colour remains. A colour missing from its own group takes the same path, with that
      // group's size as the reported position.
      if (at == ownColors.end() || position >= group->colors.size()) {
        const std::string message = "no colour at position " + std::to_string(position) + " of the group " +
                                    group->Name() + ", which has " + std::to_string(group->colors.size());
        Platform::Log::Error("Cant Change Color with Group: " + message);
        Components::Managers::AppManagerAnalytics::AnalyticsEvent(
            "Error", {{"type", "ChangeColorWithGroup"}, {"message", message}});
      } else {
        result = group->colors[position];
      }
    }
  }
  SetColor(result, false);
}

// Runs while the list moves and touches only the label and the tabs. The active group and the
// colour wait for `ChangeGroupHeader`, so sweeping past headers does not change what the player
// paints with.
void ColorPalette::OnScroll() {
  const Engine::ScrollSnap* list = HeadersScroller.Get();
  const Engine::ScrollRect* scroll = list ? list->GetComponent<Engine::ScrollRect>() : nullptr;
  const Engine::RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
  if (!view) return;
  const auto elements = ListElements(list);
  // Both centres are taken through `TransformPoint` so that they share one space, and only x
  // counts. With the view's centre at 500 and headers at 380, 470 and 610, the distances are 120,
  // 30 and 110, and the second header is nearest.
  const float centre = view->TransformPoint(Engine::Vector3(view->Rect().Center(), 0)).x;
  CreateElementButton* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Engine::Object* element : elements) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&element->GetTransform());
    if (!rect) continue;
    const float distance = std::abs(rect->TransformPoint(Engine::Vector3(rect->Rect().Center(), 0)).x - centre);
    // The strict comparison keeps the earlier header on a tie. An element without a button can
    // still be the nearest, and then the label and tabs stay unchanged.
    if (distance < best) {
      best = distance;
      nearest = element->GetComponent<CreateElementButton>();
    }
  }
  const auto group = nearest ? nearest->ColorGroup() : nullptr;
  if (!group) return;
  // The sound depends on what `Show` returns, not on each scroll notification.
  if (ElementNamePanel* label = NamePanel.Get(); label && label->Show(group, false))
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayLimit("PaletteScroll", 2);
  if (useCategories) SetCategory(group->Category(), false);
}

void ColorPalette::SetCategory(const std::shared_ptr<CreateElementColorCategory>& category, bool scrollTo) {
  if (!category) return;
  currentCategory = category;
  for (const auto& entry : categoryTabs)
    if (ColorCategoryTab* tab = entry.Get()) tab->SetSelected(tab->Category() == category);
  // Calls that follow the list pass false for `scrollTo` and end here, so a tab selected by
  // scrolling does not steer the list in turn.
  if (!scrollTo || !ActiveColorGroup) return;
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  if (!catalogue) return;
  int remaining = 0;
  for (const std::string& name : category->colorGroups) {
    const auto* found = catalogue->allColorGroups.Find(name);
    // Skipped names do not count towards the third. For groups a, b (hidden), c, d (guide), e the
    // count reaches 1 at a, 2 at c and 3 at e, so the list scrolls to e. Guides are passed over
    // here even when `ShowGuides` lists them. With fewer than three countable groups the tab is
    // selected but the list does not move.
    if (!found || !*found || (*found)->isHidden || (*found)->isGuide) continue;
    if (++remaining == 3) {
      ScrollToGroup(*found, false, false, false);
      return;
    }
  }
}

}  // namespace Tessary
