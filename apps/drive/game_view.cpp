/*
 * Reads the running game and describes it as JSON for the driver, without changing the painting.
 * The views for state, rocks and areas look at the game's managers, while RockButton searches the
 * scenes and ScheduledNotifications replays the service journal from its file. What is absent
 * becomes null or an empty list, except in AreasView, which throws when no rock can be described.
 * Numbers count from 1 and positions run from the top-left in game pixels, as the driver's taps
 * expect.
 */
#include "drive/game_view.h"

#include "data/paintings/plonket_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "data/settings/game_settings.h"
#include "drive/node_query.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/collections/rock_collection_manager.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/painter_context.h"
#include "services/journal/journal.h"
#include "services/runtime/service_hub.h"
#include "ui/menu/collection_rock_button.h"

#include <fstream>

namespace TessaryApp {
namespace {

using Json = nlohmann::json;
using namespace Tessary;

/// The number of `area` from 1, in the order the rock's numbers are authored; 0 for none.
int NumberOf(const MeshPainter& painter, int area) {
  // An area listed in the third entry gets 3. Were it listed in more than one, the first would
  // count.
  const auto& numbers = painter.IndexedColors();
  for (size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i].ContainsRef(area)) return static_cast<int>(i) + 1;
  return 0;
}

/// Whether `area` holds a colour now: an undo leaves the area in the table of painted areas with the empty or the
/// unpainted colour, which the player sees as bare rock.
bool HoldsPaint(const MeshPainter& painter, int area) {
  // The table gives the name of the colour the area holds, and no entry means never painted. The
  // two bare colours are compared by name below.
  const auto entry = painter.ColoredAreas().find(area);
  if (entry == painter.ColoredAreas().end()) return false;
  const GameSettings* settings = GameSettings::Current();
  // Without settings the bare colours are unknown, so every entry counts as paint.
  if (!settings) return true;
  const GameMode mode = PainterContext::Mode();
  for (const auto* bare : {&settings->GetEmptyColor(mode), &settings->GetUnpaintedColor(mode, painter.ColorType)})
    if (*bare && (*bare)->Name() == entry->second) return false;
  return true;
}

}  // namespace

Json GameStateView() {
  const bool loading = !FindShown("LoadingCanvas").empty();
  const TessaryManager* game = TessaryManager::Instance();
  // Each key is set from the start, null where there is nothing to tell, so a reader can rely on
  // finding it.
  Json state = {
      {"ready", game && game->State() != GameState::Off && !loading},
      {"loading", loading},
      {"state", game ? Json(Engine::EnumName(game->State())) : Json()},
      {"mode", Engine::EnumName(TessaryManager::GameMode())},
      {"session", PlonketCreate::Instance() ? Json(Engine::EnumName(PlonketCreate::Instance()->State())) : Json()},
      {"rock", Json()},
      {"selected_number", Json()}};
  // The rock on screen only: back in the menu the last painting is still current, hidden, and naming it would pass
  // off a tap that opened nothing as one that opened that rock.
  const bool rockShown =
      game && TessaryManager::CurrentRock() &&
      (game->State() == GameState::Create || game->State() == GameState::Edit || game->State() == GameState::Play);
  if (const PlonketData* painting = TessaryManager::CurrentData(); rockShown && painting && !painting->proto.empty())
    state["rock"] = painting->proto;
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  // The game counts the selection from 0 and the answer from 1, so index 4 is reported as 5. An
  // index below 0 or past the rock's numbers, or another game mode, leaves null.
  const int selected = PaintByNumbersManager::SelectedColorIndex;
  if (painter && TessaryManager::GameMode() == GameMode::PaintByNumbers && selected >= 0 &&
      selected < static_cast<int>(painter->IndexedColors().size()))
    state["selected_number"] = selected + 1;
  return state;
}

Json RocksView() {
  Json rocks = Json::array();
  const RockCollectionManager* manager = RockCollectionManager::Instance();
  // Before the manager exists the list is simply empty, not an error.
  if (!manager) return rocks;
  for (const auto& collection : manager->Collections()) {
    if (!collection) continue;
    for (const auto& rock : collection->Rocks()) {
      // Rocks without an id are left out: `tap-rock` finds its button by this id, so they could
      // not be named.
      if (!rock || rock->PrefabId().empty()) continue;
      rocks.push_back({{"id", rock->PrefabId()},
                       {"collection", collection->OrderKey},
                       {"locked", rock->IsLocked()},
                       {"painted", rock->IsPainted()}});
    }
  }
  return rocks;
}

Json AreasView() {
  const Engine::Handle<Engine::Object> rock = TessaryManager::CurrentRock();
  MeshPainter* painter = TessaryManager::CurrentPainter();
  if (!rock || !painter) throw Engine::InvalidOperationError("no rock is on screen");
  const MeshHintFocus* focus = rock->GetComponent<MeshHintFocus>();
  if (!focus) throw Engine::InvalidOperationError("the rock on screen has no hint points");
  const Engine::Camera* camera = Engine::Camera::Main();
  // World points project to a y that counts from the bottom. On a screen 960 high, 900 is turned
  // into 60 from the top, which `tap` takes as it is.
  const float height = static_cast<float>(Engine::Screen::Height());
  Json areas = Json::array();
  for (const AreaPoint& point : focus->AreaPoints) {
    Json entry = {{"area", point.AreaIndex},
                  {"number", Json()},
                  {"painted", HoldsPaint(*painter, point.AreaIndex)},
                  {"x", Json()},
                  {"y", Json()}};
    // NumberOf's 0 for "none" leaves the null in place, so 0 is never reported as a number.
    if (const int number = NumberOf(*painter, point.AreaIndex)) entry["number"] = number;
    if (camera && point.Point) {
      const Engine::Vector3 screen = camera->WorldToScreenPoint(point.Point->Position());
      // A point behind the camera has no usable place on the screen, so its x and y stay null.
      if (screen.z > 0) {
        entry["x"] = screen.x;
        entry["y"] = height - screen.y;
      }
    }
    areas.push_back(std::move(entry));
  }
  return areas;
}

namespace {

// Searches depth first. A hidden node ends the search of its whole subtree, so a button under a
// closed panel is not found.
Engine::Object* FindRockButton(Engine::Object& node, const std::string& id) {
  if (!IsShown(node)) return nullptr;
  if (const auto* button = node.GetComponent<CollectionRockButton>();
      button && button->Rock && button->Rock->PrefabId() == id)
    return &node;
  for (Engine::Transform* child : node.GetTransform().Children())
    if (Engine::Object* found = FindRockButton(child->GetObject(), id)) return found;
  return nullptr;
}

}  // namespace

Engine::Object* RockButton(const std::string& id) {
  for (Engine::Scene* scene : Engine::SceneManager::Loaded())
    for (const auto& root : scene->Roots())
      if (Engine::Object* found = FindRockButton(*root, id)) return found;
  return nullptr;
}

std::vector<Json> ScheduledNotifications() {
  ::Services::ServiceHub& hub = ::Services::ServiceHub::Current();
  // Writes out what the journal still holds back, as the file is read next and would otherwise
  // lack the latest calls.
  hub.GetJournal().Flush();
  std::vector<Json> scheduled;
  std::ifstream journal(hub.GetJournal().Path());
  for (std::string line; std::getline(journal, line);) {
    // A line that cannot be parsed gives a discarded value, which is no object, so it is skipped
    // and reading goes on.
    const Json entry = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!entry.is_object() || entry.value("service", "") != "notifications") continue;
    const std::string call = entry.value("call", "");
    // Entries keep the order in which they were scheduled, and their place here is the index
    // OpenNotification takes. A call without params gives an empty object, which is refused there
    // for want of an id.
    if (call == "schedule") scheduled.push_back(entry.value("params", Json::object()));
    if (call == "cancel" || call == "cancelAll") scheduled.clear();
  }
  return scheduled;
}

}  // namespace TessaryApp
