#pragma once

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/binding/hierarchy_search.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollRect;
class ScrollSnap;
}  // namespace Engine

namespace Tessary {

class RockCollectionPanel;

/// A typed view of one named child: `Root` is the `T` of the first node named `rootName` below the source (the
/// source included); the subclasses' parts are the nodes below `Root` named like them. A part without a namesake
/// stays empty.
template <class T>
class ComponentContainer {
 public:
  ComponentContainer() = default;
  ComponentContainer(Engine::Transform& source, std::string_view rootName)
      : Root(Kelvorin::Extended::Common::Extensions::FindNameChildComponent<T>(source, rootName)) {}

  Engine::Handle<T> Root;

 protected:
  /// The `P` of the first node named `name` below `Root`; none without `Root`.
  template <class P>
  P* Part(std::string_view name) const {
    T* root = Root.Get();
    return root ? Kelvorin::Extended::Common::Extensions::FindNameChildComponent<P>(root->GetTransform(), name)
                : nullptr;
  }
  Engine::Object* PartObject(std::string_view name) const {
    T* root = Root.Get();
    if (!root) return nullptr;
    Engine::Transform* node = Kelvorin::Extended::Common::Extensions::FindNameChild(root->GetTransform(), name);
    return node ? &node->GetObject() : nullptr;
  }
};

/// The menu's header: the settings button and the category bar.
class RockCollectionMenuHeader : public ComponentContainer<Engine::RectTransform> {
 public:
  RockCollectionMenuHeader() = default;
  explicit RockCollectionMenuHeader(Engine::Transform& source);

  Engine::Handle<Engine::Button> SettingsButton;
  /// Holds one toggle per category, each named "Toggle<Word>".
  Engine::Handle<Engine::Object> Categories;
};

/// The menu's vertical list: the collection panels, then the "show more" strip and the end placeholder.
class RockCollectionVerticalScroll : public ComponentContainer<Engine::ScrollRect> {
 public:
  RockCollectionVerticalScroll() = default;
  explicit RockCollectionVerticalScroll(Engine::Transform& source);

  Engine::Handle<Engine::RectTransform> Content;
  Engine::Handle<Engine::RectTransform> Viewport;
  /// The template panel; the first collection's panel.
  Engine::Handle<RockCollectionPanel> ThemedCollectionPanel;
  Engine::Handle<Engine::RectTransform> Placeholder;
  Engine::Handle<Engine::RectTransform> ShowMore;
};

/// A snapping list of collection panels, kept for a layout that pages through the collections.
class RockCollectionMagneticScroll : public ComponentContainer<Engine::ScrollSnap> {
 public:
  RockCollectionMagneticScroll(Engine::Transform& source, std::string_view rootName);

  Engine::Handle<Engine::RectTransform> Viewport;
  Engine::Handle<Tessary::RockCollectionPanel> RockCollectionPanel;

  /// Puts `child` under `Viewport`, keeping its local values.
  void SetChild(Engine::Transform& child) const;
};

}  // namespace Tessary
