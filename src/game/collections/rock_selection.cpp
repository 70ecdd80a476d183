/*
 * Takes over a tapped button's collection and rock, then answers name and background from those
 * members alone, not from the button.
 */
#include "game/collections/rock_selection.h"

#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "ui/menu/collection_rock_button.h"

namespace Tessary {

RockSelection::RockSelection(CollectionRockButton& button)
    : Button(&button), Collection(button.Collection), Rock(button.Rock) {}

const std::string& RockSelection::Name() const {
  // A reference is returned, so the empty answer must outlive the call.
  static const std::string none;
  return Rock ? Rock->PrefabId() : none;
}

std::shared_ptr<ThemedBackground> RockSelection::Background() const {
  return Collection ? Collection->Background : nullptr;
}

}  // namespace Tessary
