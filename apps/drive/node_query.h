#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace TessaryApp {

/// A node as the driver reports it: where it is on the screen, in pixels from the top-left.
struct NodeView {
  Engine::Object* Object = nullptr;
  std::string Path;
  Engine::Rect Bounds;
  std::optional<std::string> Text;
  /// False for a text whose last drawing left characters out of its box (cut, or spilling over).
  bool TextFits = true;
};

/// Whether a node is shown: active in the hierarchy, not being destroyed, with non-zero scale and opacity.
bool IsShown(const Engine::Object& object);

/// Where the node is on the screen and what text it shows; none for a node that has no place on the screen.
std::optional<NodeView> Describe(Engine::Object& object);

/// Every shown node that a PATH matches, in hierarchy order. A PATH is names joined by '/', each somewhere below the
/// one before; '*' in a name matches any run of characters.
std::vector<NodeView> FindShown(const std::string& path);

/// Moves the content of every scroll view that holds the node, innermost first, just far enough that the node lies
/// inside its viewport, and stops their motion. Answers whether anything moved; layout follows in the next frame.
bool ScrollIntoView(Engine::Object& object);

/// Whether `name` matches `pattern`, where '*' matches any run of characters.
bool NameMatches(std::string_view pattern, std::string_view name);

}  // namespace TessaryApp
