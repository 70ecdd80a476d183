/*
 * Defines the top-level screens with fixed numeric values and the table that turns them into
 * names.
 */
#pragma once

#include <utility>

#include "data/settings/painting_color.h"
#include "engine/scene/enum_names.h"

namespace Tessary {

/// The game's top-level screen.
enum class GameState { Off = 0, Tabs = 1, Play = 2, Create = 3, Edit = 4, Gacha = 5, Quest = 6 };

}  // namespace Tessary

namespace Engine {
// Spells the names out by hand: a new `GameState` value needs its own row, or a lookup by name has
// nothing to find.
template <>
struct EnumNames<Tessary::GameState> {
  using E = Tessary::GameState;
  static constexpr std::pair<E, const char*> Table[] = {{E::Off, "Off"},       {E::Tabs, "Tabs"}, {E::Play, "Play"},
                                                        {E::Create, "Create"}, {E::Edit, "Edit"}, {E::Gacha, "Gacha"},
                                                        {E::Quest, "Quest"}};
};
}  // namespace Engine
