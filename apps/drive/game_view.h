#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace TessaryApp {

/// What the game shows now, as the driver answers it. Each reads the game's own singletons and reports what is
/// absent as null or empty, never as a failure.

/// `loading`, `state`, `mode`, `session`, `rock`, `selected_number`: the game's screen, its painting mode and
/// session (enumeration names), the rock on screen and the selected number (from 1), each null when there is none.
/// `ready` is true once the game shows a screen of its own with the loading screen gone.
nlohmann::json GameStateView();

/// The rocks in menu order, each `id`, `collection`, `locked`, `painted`; empty before the menu is built.
nlohmann::json RocksView();

/// The areas of the rock on screen, each `area`, `number` (from 1, as authored, or null for an area without one),
/// `painted`, and `x` `y` of its hint point now, in pixels from the top left. Throws InvalidOperationError when no
/// rock is on screen.
nlohmann::json AreasView();

/// The collection menu's button of rock `id`, when one is shown; none otherwise.
Engine::Object* RockButton(const std::string& id);

/// The data of the notifications scheduled so far and not cancelled, in the order scheduled, as the journal holds
/// them.
std::vector<nlohmann::json> ScheduledNotifications();

}  // namespace TessaryApp
