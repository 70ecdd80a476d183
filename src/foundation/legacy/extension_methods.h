#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/transform.h"
#include "foundation/core/text.h"

namespace Engine {
class Graphic;
class Object;
class ScrollSnap;
}  // namespace Engine

/// The older code's helpers on texts, colours, graphics and nodes.
namespace ExtensionMethods {

/// Every node of the subtree named `name`, the start included, in pre-order; inactive ones only when asked.
std::vector<Engine::Transform*> FindChildrenWithName(Engine::Transform& source, std::string_view name,
                                                     bool includeInactive);

/// The items' texts with `joinWith` between neighbours; empty for no items.
template <class Range>
std::string Join(std::string_view joinWith, const Range& list) {
  std::string text;
  bool first = true;
  for (const auto& item : list) {
    if (!first) text += joinWith;
    text += Kelvorin::ToText(item);
    first = false;
  }
  return text;
}

/// The parts between delimiters that read as 32-bit integers, in order; the others are skipped.
std::vector<int> SplitToInts(std::string_view text, char delimiter);

/// The graphic's colour with a new alpha.
void SetAlpha(Engine::Graphic& graphic, float alpha);

/// Scrolls the snapping list to the element whose rectangle is `target`'s: at once when `instant`, else animated.
/// Nothing for no target, or one that is not an element (an active child of the list's content).
void SnapScrollTo(Engine::ScrollSnap& list, Engine::Object* target, bool instant);

/// Eight upper-case hexadecimal digits RRGGBBAA of the 8-bit channels.
std::string ToHexString(Engine::Color32 color);
std::string ToHexString(Engine::Color color);

void SetPosXY(Engine::Transform& transform, float x, float y);
void SetLocalPosXY(Engine::Transform& transform, float x, float y);
void SetPosZ(Engine::Transform& transform, float z);
void SetLocalPosZ(Engine::Transform& transform, float z);

/// False for the empty text; else whether every character is an ASCII letter or digit.
bool IsAlphaNum(std::string_view text);

}  // namespace ExtensionMethods
