/*
 * Gathers stateless helpers that search the node tree, split text, format colours, scroll a
 * snapping list and change part of a position or colour. The setters read the current value,
 * replace the components they are given and write the whole back, so the other components survive.
 */
#include "foundation/legacy/extension_methods.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/graphic.h"

namespace ExtensionMethods {

std::vector<Engine::Transform*> FindChildrenWithName(Engine::Transform& source, std::string_view name,
                                                     bool includeInactive) {
  std::vector<Engine::Transform*> found;
  // The lambda receives itself as `self`, because it cannot name itself while its own type is
  // still being deduced.
  const auto visit = [&](const auto& self, Engine::Transform& node) -> void {
    // Returning here skips the whole subtree, not just this node.
    if (!includeInactive && !node.GetObject().ActiveInHierarchy()) return;
    if (node.GetObject().Name() == name) found.push_back(&node);
    for (Engine::Transform* child : node.Children()) self(self, *child);
  };
  visit(visit, source);
  return found;
}

std::vector<int> SplitToInts(std::string_view text, char delimiter) {
  std::vector<int> numbers;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(delimiter, start);
    // With ',' as delimiter, "4, x,,7" gives 4 and 7: blanks are trimmed first, and "x" and the
    // empty part yield no number.
    const auto number = Kelvorin::ParseInt32(
        Kelvorin::TrimWhitespace(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (number) numbers.push_back(number.Value);
    // Tested after the parse, so the last part, which has no delimiter behind it, is still read.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return numbers;
}

void SetAlpha(Engine::Graphic& graphic, float alpha) { graphic.SetColor(graphic.Color().WithAlpha(alpha)); }

void SnapScrollTo(Engine::ScrollSnap& list, Engine::Object* target, bool instant) {
  if (!target) return;
  const Engine::ScrollRect* scroll = list.GetComponent<Engine::ScrollRect>();
  const Engine::RectTransform* content = scroll ? scroll->Content().Get() : nullptr;
  if (!content) return;
  int index = 0;
  for (const Engine::Transform* child : content->Children()) {
    // Inactive children take no index: with A inactive and B and C active, the target C scrolls to
    // 1, not 2.
    if (!child->GetObject().ActiveSelf()) continue;
    if (&child->GetObject() == target) {
      list.ScrollTo(index, instant);
      return;
    }
    ++index;
  }
}

// Red 255, green 128, blue 0 and alpha 255 give "FF8000FF"; the zero padding keeps the length
// fixed.
std::string ToHexString(Engine::Color32 color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

std::string ToHexString(Engine::Color color) { return ToHexString(Engine::Color32::From(color)); }

void SetPosXY(Engine::Transform& transform, float x, float y) { transform.SetPosition({x, y, transform.Position().z}); }

void SetLocalPosXY(Engine::Transform& transform, float x, float y) {
  transform.SetLocalPosition({x, y, transform.LocalPosition().z});
}

void SetPosZ(Engine::Transform& transform, float z) {
  const Engine::Vector3 position = transform.Position();
  transform.SetPosition({position.x, position.y, z});
}

void SetLocalPosZ(Engine::Transform& transform, float z) {
  const Engine::Vector3 position = transform.LocalPosition();
  transform.SetLocalPosition({position.x, position.y, z});
}

bool IsAlphaNum(std::string_view text) {
  if (text.empty()) return false;
  for (const char letter : text) {
    // Explicit ranges keep the answer independent of the locale, and the bytes of a multi-byte
    // UTF-8 letter fall outside them.
    const bool alphanumeric =
        (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

}  // namespace ExtensionMethods
