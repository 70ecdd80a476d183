/*
 * Fills a component's bindable fields from a node tree: the tree is flattened once into a list,
 * then each field scans that list for its name.
 */
#include "foundation/binding/locate_field_objects.h"

#include <vector>

#include "engine/scene/object.h"

namespace Kelvorin::Extended::Common::Utilities {

namespace {

void Collect(Engine::Transform& node, std::vector<Engine::Transform*>& nodes) {
  // Adding the node before its children puts parents first, which decides the winner among
  // namesakes.
  nodes.push_back(&node);
  for (Engine::Transform* child : node.Children()) Collect(*child, nodes);
}

}  // namespace

void LocateFieldObjects::Bind(Engine::Component& owner, Engine::Transform& root) {
  std::vector<Engine::Transform*> nodes;
  Collect(root, nodes);
  for (const Engine::FieldInfo* field : owner.Type().AllFields()) {
    if (!field->Bind) continue;
    for (Engine::Transform* node : nodes) {
      if (node->GetObject().Name() != field->Name) continue;
      field->Bind(&owner, node->GetObject());
      break;
    }
  }
}

}  // namespace Kelvorin::Extended::Common::Utilities
