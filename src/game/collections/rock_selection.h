#pragma once

#include <memory>
#include <string>

#include "engine/scene/handle.h"

namespace Tessary {

class CollectionRockButton;
class RockData;
class ThemedRockCollection;
struct ThemedBackground;

/// The choice of one rock in the collection menu: the button tapped, with its collection and rock as they were at
/// that moment. Carried by `RockCollectionMenu::RockSelected` and `RockCollectionManager::RockSelected`.
struct RockSelection {
  /// Copies the button's `Collection` and `Rock`.
  explicit RockSelection(CollectionRockButton& button);

  Engine::Handle<CollectionRockButton> Button;
  std::shared_ptr<ThemedRockCollection> Collection;
  std::shared_ptr<RockData> Rock;

  /// The rock id; empty for a selection without a rock.
  const std::string& Name() const;
  /// The background of the collection; none without one.
  std::shared_ptr<ThemedBackground> Background() const;
};

}  // namespace Tessary
