/*
 * Builds the category bar from the scene's toggles and filters the collection panels when one is
 * switched on. BuildCategories turns each usable child of the bar into an entry and gives its
 * toggle a listener that leads to ChangeCategory, which fades the label, shows or hides panels,
 * scrolls, updates the strip and reports the choice. Label fades run as routines over several
 * frames, so they hold handles and check them again after each wait.
 */
#include <algorithm>
#include <cctype>

#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/collections/rock_collection_manager.h"
#include "services/app/app_manager_analytics.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

constexpr float kLabelFade = 0.1F;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void TessaryUI::BuildCategories() {
  categories_.clear();
  Tessary::RockCollectionMenu* menu = RockCollectionMenu.Get();
  Engine::Object* bar = menu ? menu->Header.Categories.Get() : nullptr;
  if (!bar) return;
  Engine::Transform& row = bar->GetTransform();
  for (int i = 0; i < row.ChildCount(); ++i) {
    Engine::Object& node = row.Child(i).GetObject();
    auto* toggle = node.GetComponent<Engine::Toggle>();
    auto* label = GameUtils::DeepChild<Engine::Text>(node.GetTransform(), "Label");
    // A child lacking either part is skipped, so the list can be shorter than the row and its
    // indices need not match child indices.
    if (!toggle || !label) continue;
    const std::string name = node.Name();
    // The prefix is cut only at the very start of the name: "ToggleAll" gives "All", then "all",
    // while a name without it is lower-cased whole. Both colours begin as the label's own, so
    // without a "StyleTextOff" text on and off look alike.
    CategoryToggle entry{toggle, label, Lower(name.rfind("Toggle", 0) == 0 ? name.substr(6) : name), label->Color(),
                         label->Color()};
    if (auto* off = GameUtils::DeepChild<Engine::Text>(label->GetTransform(), "StyleTextOff"))
      entry.ColorOff = off->Color();
    if (entry.Category == "all")
      if (Engine::RectTransform* more = menu->ScrollPanel.ShowMore.Get())
        if (auto* all = GameUtils::DeepChild<Engine::Button>(more->GetTransform(), "AllBtn"))
          all->OnClick.AddListener(*this, [handle = entry.Toggle] {
            if (Engine::Toggle* target = handle.Get()) target->SetIsOn(true);
          });
    // The listener keeps its own copy of the entry, so it does not depend on the vector's storage.
    // The capture has to happen before the entry is moved into the list below.
    toggle->OnValueChanged.AddListener(*this, [this, entry](bool isOn) {
      ChangeCategory(isOn, entry.Label.Get(), entry.Category, entry.ColorOn, entry.ColorOff);
    });
    UpdateCategoryDisplay(toggle->IsOn(), label, entry.ColorOn, entry.ColorOff);
    categories_.push_back(std::move(entry));
  }
}

void TessaryUI::ChangeCategory(bool isOn, Engine::Text* label, const std::string& category, Engine::Color colorOn,
                               Engine::Color colorOff) {
  UpdateCategoryDisplay(isOn, label, colorOn, colorOff);
  // When one toggle goes off and another on, both labels fade but the filtering, scrolling and
  // event run just for the one switched on.
  if (!isOn) return;
  if (const Tessary::RockCollectionMenu* menu = RockCollectionMenu.Get())
    for (RockCollectionPanel* panel : menu->Panels()) {
      // "all" has no branch here; it goes through ContainsCategory like any other word. A panel
      // without a collection is hidden for every category.
      const bool visible = panel->Collection && panel->Collection->ContainsCategory(category);
      if (panel->Collection) panel->Collection->IsVisibleInMenu = visible;
      panel->GetObject().SetActive(visible);
    }
  // Runs after the loop, when the panels and their collections' visibility flags already follow
  // the new category.
  if (RockCollectionManager* collections = RockCollectionManager::Instance()) collections->ScrollToFirstUnpainted();
  UpdateScrollDisplay(category == "all");
  Services::AnalyticsData data;
  data.Add("category", category);
  Tessary::Components::Managers::AppManagerAnalytics::AnalyticsEvent("MenuCategoryChange", std::move(data));
}

void TessaryUI::UpdateCategoryDisplay(bool isOn, Engine::Text* label, Engine::Color colorOn, Engine::Color colorOff) {
  if (!label) return;
  StartRoutine(ChangeColor(Engine::Handle<Engine::Graphic>(label), isOn ? colorOn : colorOff, kLabelFade));
}

void TessaryUI::UpdateScrollDisplay(bool isCategoryAll) {
  const Tessary::RockCollectionMenu* menu = RockCollectionMenu.Get();
  if (!menu) return;
  if (Engine::RectTransform* more = menu->ScrollPanel.ShowMore.Get()) more->GetObject().SetActive(!isCategoryAll);
  if (Engine::RectTransform* end = menu->ScrollPanel.Placeholder.Get()) end->GetObject().SetActive(isCategoryAll);
}

// Moves the colour linearly by elapsed game time. From 0.2 to 1.0 over 0.1 s, a channel stands at
// 0.6 after 0.05 s. A zero duration skips the loop, and with it the division, and sets the target
// at once.
Engine::Routine TessaryUI::ChangeColor(Engine::Handle<Engine::Graphic> graphic, Engine::Color to, float duration) {
  if (!graphic) co_return;
  const Engine::Color from = graphic->Color();
  const double start = Engine::Time::GameTime();
  while (Engine::Time::GameTime() < start + duration) {
    // The graphic may be destroyed during a wait, so the handle is resolved again each frame.
    Engine::Graphic* present = graphic.Get();
    if (!present) co_return;
    const float t = static_cast<float>((Engine::Time::GameTime() - start) / duration);
    present->SetColor(from + (to + from * -1.0F) * t);
    co_await Engine::WaitForNextFrame{};
  }
  // Within the loop t stays below 1, so the exact target colour is set here.
  if (Engine::Graphic* present = graphic.Get()) present->SetColor(to);
}

}  // namespace Tessary
