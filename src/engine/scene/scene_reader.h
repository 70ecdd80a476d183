#pragma once

// Scene data: JSON under the content root, one file per screen or template.
//
//   scene file:    {"objects": [<node>, ...]}
//   template file: <node>
//   node:          {"name": "Canvas", "active": true, "layer": 5,
//                   "rect": {<RectTransform fields>} | "transform": {"position": [x, y, z], "rotation": [x, y, z],
//                                                                    "scale": [x, y, z]},
//                   "components": [{"type": "Image", "style": "<theme style>", "<field>": <value>, ...}, ...],
//                   "children": [<node>, ...]}
//   instance:      {"template": "templates/ui/button", "name": ..., "active": ..., "layer": ..., "rect" | "transform",
//                   "set": {"<child path>": {"<ComponentType>": {"<field>": <value>, ...}}},
//                   "components": [...], "children": [...]}
//
// A template path may leave out ".json". In "set" the child path "" is the template's root, otherwise child names
// joined by '/'; the extra components and children are added to the root. Templates nest.
// A reference field holds a path from the root of the file it is written in: "Canvas/Logo" in a scene file; in a
// template file the path starts with the name its root has in that file. "$name" texts are theme colours; "style"
// merges a theme style's field values under the component's own (unless the component has a field "style").

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Builds objects from scene and template files.
///
/// Reading runs in three passes: the tree and its components are made without hooks, then every field is read (so
/// references may point anywhere in the file), then the components wake in hierarchy order. Any mistake in the data
/// throws `FormatError` whose message starts with the file and the node path,
/// e.g. "scenes/loading.json: objects/Canvas/Logo/Image.color: expected a colour, found 3"; whatever was built is
/// destroyed at the end of the frame and no hook has run.
/// Component types come from `TypeRegistry::Instance()`, colours and styles from `Theme::kPath` when it exists.
class SceneReader {
 public:
  /// The root objects of a scene file, in file order, made under `parent` or at the root of the active scene.
  static std::vector<Object*> ReadScene(const std::string& path, Transform* parent = nullptr);
  /// The one object of a template file.
  static Object& ReadTemplate(const std::string& path, Transform* parent = nullptr);
  /// "templates/ui/button" → "templates/ui/button.json"; paths ending in ".json" stay as they are.
  static std::string TemplateFile(const std::string& path);
};

}  // namespace Engine
