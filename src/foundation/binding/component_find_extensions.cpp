/*
 * Looks up a descendant's RectTransform by a single name, compiled here because the header only
 * forward-declares that type.
 */
#include "foundation/binding/component_find_extensions.h"

#include "engine/ui/rect_transform.h"

namespace Kelvorin::SDK::Extensions {

inline namespace ComponentFindExtensions {

Engine::RectTransform* FindRectTransform(Engine::Component& source, std::string_view targetName) {
  return FindChild<Engine::RectTransform>(source, {targetName});
}

}  // namespace ComponentFindExtensions

}  // namespace Kelvorin::SDK::Extensions
