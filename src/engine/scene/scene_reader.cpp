/*
 * Builds object trees from JSON in stages, with one `Reading` carrying the state between them.
 * `Run` calls the build step, which makes objects and queues their field values, then reads the
 * queue and finally wakes what was made. Plain nodes and template instances call each other
 * recursively, and every file entered gets its own `Scope`, which resolves reference paths and
 * names the source in errors. An exception while building or reading fields destroys the top
 * objects and goes on to the caller.
 */
#include "engine/scene/scene_reader.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/theme.h"
#include "engine/scene/type_registry.h"

namespace Engine {
namespace {

/// One file being read.
struct Scope {
  std::string file;
  /// Where reference paths start: the top objects of a scene file, or the root of a template file.
  std::vector<Object*> roots;
  /// For a template: its root's name in the file, which the file's paths start with even when an instance renames it.
  std::string rootName;
  /// The instances that led here, innermost first; empty for the file read first.
  std::string chain;

  std::string Via() const { return chain.empty() ? "" : " (from " + chain + ")"; }
};

// Callers rely on this not returning: they use the checked pointer or value right after the call.
// An empty `nodePath` is left out, for mistakes that concern the file as a whole.
[[noreturn]] void Fail(const Scope& scope, const std::string& nodePath, const std::string& message) {
  throw FormatError(scope.file + ": " + (nodePath.empty() ? "" : nodePath + ": ") + message + scope.Via());
}

std::string Join(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

// Gives at least one name, so callers may take `front()`: "Canvas/Logo" gives "Canvas" and "Logo",
// "" gives one empty name, and "Canvas/" ends with an empty name.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Among children of the same name the first living one wins; destroyed ones that are still listed
// are passed over.
Object* Child(const Object& node, const std::string& name) {
  for (const Transform* child : node.GetTransform().Children())
    if (child->IsAlive() && child->GetObject().Name() == name) return &child->GetObject();
  return nullptr;
}

// Refusing unknown keys makes a misspelt one an error instead of a setting that is silently
// ignored. `node` must be a JSON object, which the callers check first.
void CheckKeys(const Json& node, std::initializer_list<const char*> allowed, const Scope& scope,
               const std::string& nodePath) {
  for (const auto& item : node.items())
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* name) { return item.key() == name; }))
      Fail(scope, nodePath, "unknown key " + item.key());
}

/// Field values waiting for every object of the file to exist.
struct PendingFields {
  Component* component;
  // Points into a document the `Reading` keeps, so it stays valid until the fields are read.
  const Json* values;
  const Scope* scope;
  /// Node path and type name, e.g. "objects/Canvas/Logo/Image".
  std::string where;
  /// A "components" entry, whose "type" key names the type rather than a field.
  bool typed;
};

// What a field's reader sees of the file around it. One is made for each field, so `Where` names
// exactly that field.
class FieldContext final : public LoadContext {
 public:
  FieldContext(const Scope& scope, const Theme& theme, std::string where)
      : scope_(scope), theme_(theme), where_(std::move(where)) {}

  // Resolves a path by the file it was written in, not by where its objects ended up in the scene.
  // A step without a match gives nullptr; with duplicate names the first match is followed and no
  // other is tried.
  Object* FindObject(const std::string& path) override {
    const std::vector<std::string> names = Split(path);
    Object* node = nullptr;
    // Only template scopes have a root name, and `NameOf` refuses empty ones, so an empty
    // `rootName` marks a scene file. The stored name is compared because an instance may have
    // renamed the object itself.
    if (!scope_.rootName.empty()) {
      if (names.front() == scope_.rootName) node = scope_.roots.front();
    } else {
      for (Object* root : scope_.roots)
        if (root->IsAlive() && root->Name() == names.front()) {
          node = root;
          break;
        }
    }
    for (size_t i = 1; node && i < names.size(); ++i) node = Child(*node, names[i]);
    return node;
  }
  std::string Where() const override { return scope_.file + ": " + where_; }
  const Json& Themed(const Json& value) override { return theme_.Resolve(value, *this); }

 private:
  const Scope& scope_;
  const Theme& theme_;
  std::string where_;
};

// The state of one `ReadScene` or `ReadTemplate` call. Its passes depend on each other: build the
// nodes, then `ReadFields`, then `Wake`.
class Reading {
 public:
  explicit Reading(Transform* top) : top_(top) {
    if (Assets::Exists(Theme::kPath)) theme_ = Assets::LoadRequired<Theme>(Theme::kPath);
  }

  // The reference stays valid while further scopes are added, which `PendingFields` and the
  // recursion through nested templates need.
  Scope& NewScope(std::string file, std::string chain) {
    return scopes_.emplace_back(Scope{.file = std::move(file), .chain = std::move(chain)});
  }

  /// The parsed file. A missing one is reported at `nodePath` of `from`; `chain` leads to a template's file.
  const Json& Document(const Scope& from, const std::string& nodePath, const std::string& file,
                       const std::string& chain) {
    // An empty chain means the file the caller asked for; otherwise the message names the template
    // and points at the node that wanted it.
    if (!Assets::Exists(file)) Fail(from, nodePath, chain.empty() ? "no such file" : "no template " + file);
    try {
      return documents_.emplace_back(Assets::ReadJson(file));
    } catch (const FormatError& error) {
      throw FormatError(error.what() + (chain.empty() ? "" : " (from " + chain + ")"));
    }
  }

  // Makes one node and, through `ReadShared`, everything below it. A node with a "template" key
  // takes the other route, which comes back here with the template's own document.
  Object& BuildNode(const Json& node, Transform* parent, const Scope& scope, const std::string& parentPath) {
    if (!node.is_object()) Fail(scope, parentPath, "expected a node, found " + node.dump());
    if (node.contains("template")) return BuildInstance(node, parent, scope, parentPath);
    const std::string name = NameOf(node, scope, parentPath);
    const std::string path = Join(parentPath, name);
    CheckKeys(node, {"name", "active", "layer", "rect", "transform", "components", "children"}, scope, path);
    if (node.contains("rect") && node.contains("transform"))
      Fail(scope, path, "a node has \"rect\" or \"transform\", not both");
    // The kind of transform is settled here, before any field is read, by whether the node has a
    // "rect".
    Object& object = Object::Create(name, parent, node.contains("rect"));
    // Noted before components and children are read, so that a failure among them still destroys
    // this object. Only top objects are listed, as their descendants are reached through them.
    if (parent == top_) made_.push_back(&object);
    ReadShared(node, object, scope, path);
    return object;
  }

  /// Second pass: every field, in the order the first pass met them, so overrides come after what they override.
  void ReadFields() {
    for (const PendingFields& block : pending_) {
      const TypeInfo& type = block.component->Type();
      const Json* values = block.values;
      // Declared outside the style branch because `values` may point at it for the rest of this
      // block.
      Json merged;
      // A type with its own "style" field keeps the key for itself, and no theme style is merged.
      if (const auto style = values->find("style"); style != values->end() && !type.FindField("style")) {
        const Json* found = style->is_string() ? ThemeInUse().FindStyle(style->get<std::string>()) : nullptr;
        if (!found) Fail(*block.scope, block.where + ".style", "expected a style of the theme, found " + style->dump());
        merged = *found;
        // The component's own values win: a style with size 12 and a component with size 20 give
        // 20, while keys found only in the style stay.
        for (const auto& [key, value] : values->items())
          if (key != "style") merged[key] = value;
        values = &merged;
      }
      for (const auto& [key, value] : values->items()) {
        // In a "set" or transform block the type is known from elsewhere, so there "type" would be
        // looked up as a field.
        if (block.typed && key == "type") continue;
        const FieldInfo* field = type.FindField(key);
        if (!field) Fail(*block.scope, block.where + "." + key, type.Name + " has no such field");
        FieldContext context(*block.scope, ThemeInUse(), block.where + "." + key);
        try {
          field->Read(block.component, value, context);
        } catch (const FormatError& error) {
          throw FormatError(error.what() + block.scope->Via());
        } catch (const Failure& error) {
          Fail(*block.scope, block.where + "." + key, error.what());
        }
      }
    }
  }

  /// Third pass. Switching off wakes nothing, so the switches can be set before the hooks run in file order.
  std::vector<Object*> Wake() {
    for (const auto& [object, active] : activeSelf_)
      if (!active) object->SetActive(false);
    // The lambda receives itself as `self` because it cannot name itself. An object's components
    // wake before those of its children, and an inactive object stops the descent, leaving its
    // whole branch quiet.
    const auto wake = [](const auto& self, Object& object) -> void {
      // Tested at each step, since a hook that ran earlier may have destroyed or switched off this
      // object.
      if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
      object.WakeQuietComponents();
      // Walks a copy of the list, because hooks may add, remove or move children during the loop.
      for (Transform* child : std::vector(object.GetTransform().Children())) self(self, child->GetObject());
    };
    for (Object* object : made_) wake(wake, *object);
    return made_;
  }

  void Abandon() {
    for (Object* object : made_) Object::Destroy(*object);
  }

  std::vector<std::string>& Expanding() { return expanding_; }

 private:
  // An empty theme takes the place of an absent one, so the field pass need not test for it.
  const Theme& ThemeInUse() const {
    static const Theme empty;
    return theme_ ? *theme_ : empty;
  }

  // A '/' would make the node unreachable, since paths are split there. An empty name would clash
  // with the empty path, which stands for no reference.
  static std::string NameOf(const Json& node, const Scope& scope, const std::string& parentPath) {
    const auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty() ||
        name->get<std::string>().find('/') != std::string::npos)
      Fail(scope, parentPath,
           "expected a node name without '/', found " + (name == node.end() ? "none" : name->dump()));
    return name->get<std::string>();
  }

  // Builds the template first, in a scope of its own, then applies the instance's keys on top in
  // the scope of the file that holds the instance. Fields are queued in that same order, which
  // lets the instance's values override the template's.
  Object& BuildInstance(const Json& node, Transform* parent, const Scope& scope, const std::string& parentPath) {
    const Json& reference = node["template"];
    // Until the template is read, the node goes by its own name or else by the template's path.
    std::string label = node.contains("name")   ? NameOf(node, scope, parentPath)
                        : reference.is_string() ? reference.get<std::string>()
                                                : reference.dump();
    CheckKeys(node, {"template", "name", "active", "layer", "rect", "transform", "set", "components", "children"},
              scope, Join(parentPath, label));
    if (!reference.is_string() || !Assets::IsResourcePath(reference.get<std::string>()))
      Fail(scope, Join(parentPath, label), "expected a template path, found " + reference.dump());
    const std::string file = SceneReader::TemplateFile(reference);
    // Puts the nearest instance in front of those that led to it, e.g. "templates/menu.json:
    // Menu/Play, from scenes/main.json: objects/Menu".
    const auto chainAt = [&](const std::string& name) {
      return scope.file + ": " + Join(parentPath, name) + (scope.chain.empty() ? "" : ", from " + scope.chain);
    };
    const Json& document = Document(scope, Join(parentPath, label), file, chainAt(label));
    if (!node.contains("name") && document.is_object() && document.contains("name") && document["name"].is_string())
      label = document["name"];
    // `expanding_` holds just the templates enclosing this one, so using a template twice side by
    // side is fine. If a.json uses b.json and b.json uses a.json, the message ends in "a.json ->
    // b.json -> a.json".
    if (std::find(expanding_.begin(), expanding_.end(), file) != expanding_.end()) {
      std::string cycle;
      for (const std::string& each : expanding_) cycle += each + " -> ";
      Fail(scope, Join(parentPath, label), "templates form a cycle: " + cycle + file);
    }

    Scope& inner = NewScope(file, chainAt(label));
    expanding_.push_back(file);
    // The empty parent path makes node paths within the template start at its own root.
    Object& root = BuildNode(document, parent, inner, "");
    expanding_.pop_back();
    inner.roots = {&root};
    // Taken before the rename below, because paths written in the template file start with the
    // name the root has there.
    inner.rootName = root.Name();

    if (node.contains("name")) root.SetName(label);
    const std::string path = Join(parentPath, root.Name());
    // Passing the outer `scope` makes references in the instance's own keys resolve in the file
    // that contains the instance.
    ReadShared(node, root, scope, path);
    if (const auto set = node.find("set"); set != node.end()) ReadSet(*set, root, scope, path);
    return root;
  }

  /// What plain nodes and instances have alike: switches, the transform, components and children.
  void ReadShared(const Json& node, Object& object, const Scope& scope, const std::string& path) {
    if (const auto active = node.find("active"); active != node.end()) {
      if (!active->is_boolean()) Fail(scope, path, "active: expected true or false, found " + active->dump());
      // A later entry replaces an earlier one: if the template's root says false and the instance
      // says true, the map ends at true and `Wake` leaves the object on.
      activeSelf_[&object] = active->get<bool>();
    }
    if (const auto layer = node.find("layer"); layer != node.end()) {
      // A number written as 3.0 is refused as well, since JSON parsing makes it a float.
      if (!layer->is_number_integer() || *layer < 0 || *layer > 31)
        Fail(scope, path, "layer: expected a whole number from 0 to 31, found " + layer->dump());
      object.SetLayer(layer->get<int>());
    }
    Transform& transform = object.GetTransform();
    for (const char* key : {"rect", "transform"}) {
      const auto values = node.find(key);
      if (values == node.end()) continue;
      if (!values->is_object())
        Fail(scope, path, std::string(key) + ": expected field values, found " + values->dump());
      // An instance can ask for "rect" although its template's root was made with a plain
      // transform, and the kind cannot change any more at this point.
      if (key == std::string("rect") && transform.Type().Name == TypeOf<Transform>().Name)
        Fail(scope, path, "rect: the object has no rectangle transform");
      pending_.push_back({&transform, &*values, &scope, path + "/" + transform.Type().Name, false});
    }
    if (const auto components = node.find("components"); components != node.end())
      AddComponents(*components, object, scope, path);
    if (const auto children = node.find("children"); children != node.end()) {
      if (!children->is_array()) Fail(scope, path, "children: expected a list, found " + children->dump());
      for (const Json& child : *children) BuildNode(child, &transform, scope, path);
    }
  }

  // Each entry adds a new component, even when the object already has one of that type; changing
  // an existing one is the work of "set".
  void AddComponents(const Json& list, Object& object, const Scope& scope, const std::string& path) {
    if (!list.is_array()) Fail(scope, path, "components: expected a list, found " + list.dump());
    for (const Json& entry : list) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        Fail(scope, path, "expected a component {\"type\": ...}, found " + entry.dump());
      const std::string typeName = entry["type"];
      const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
      if (!type) Fail(scope, path, "unknown component type " + typeName);
      const std::string where = fmt::format("{}/{}", path, typeName);
      if (type->IsA(TypeOf<Transform>())) Fail(scope, where, "a transform is given by \"rect\" or \"transform\"");
      if (!type->Create) Fail(scope, where, "this type cannot be made from data");
      // Added without hooks, because the fields are still unread; `WakeQuietComponents` makes up
      // for it in the last pass.
      Component& component = object.AddComponentQuietly(type->Create());
      pending_.push_back({&component, &entry, &scope, where, true});
    }
  }

  // Queues overrides for components that already exist and makes none. As `ReadShared` has run by
  // now, children and components the instance adds can be found here too.
  void ReadSet(const Json& set, Object& root, const Scope& scope, const std::string& path) {
    if (!set.is_object()) Fail(scope, path, "set: expected {\"<child path>\": {...}}, found " + set.dump());
    for (const auto& [childPath, components] : set.items()) {
      const std::string target = Join(path, childPath);
      Object* node = &root;
      // The empty path needs this test: `Split` would turn it into one empty name and send the
      // search to a child instead of the root.
      if (!childPath.empty())
        for (const std::string& name : Split(childPath))
          if (node = Child(*node, name); !node) Fail(scope, target, "the template has no such child");
      if (!components.is_object())
        Fail(scope, target, "expected {\"<ComponentType>\": {...}}, found " + components.dump());
      for (const auto& [typeName, values] : components.items()) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) Fail(scope, target, "unknown component type " + typeName);
        Component* component = nullptr;
        // `IsA` lets the name of a base type pick a derived component; the first living match is
        // taken.
        for (const auto& each : node->Components())
          if (!component && each->IsAlive() && each->Type().IsA(*type)) component = each.get();
        if (!component) Fail(scope, target, "the object has no " + typeName);
        const std::string where = fmt::format("{}/{}", target, typeName);
        if (!values.is_object()) Fail(scope, where, "expected field values, found " + values.dump());
        pending_.push_back({component, &values, &scope, where, false});
      }
    }
  }

  // The caller's parent for the top objects, or nullptr for the root of the active scene.
  // Comparing against it tells top objects from nested ones.
  Transform* top_;
  std::shared_ptr<Theme> theme_;
  // A deque, as adding at its end leaves references to earlier documents valid; a vector could
  // move them while nodes and queued values still point inside.
  std::deque<Json> documents_;
  std::deque<Scope> scopes_;
  // The order matters: a later block for the same component overwrites fields set by an earlier
  // one.
  std::vector<PendingFields> pending_;
  std::vector<Object*> made_;
  std::unordered_map<Object*, bool> activeSelf_;
  /// Template files being built, outermost first.
  std::vector<std::string> expanding_;
};

std::vector<Object*> Run(Reading& reading, const std::function<void()>& build) {
  try {
    build();
    reading.ReadFields();
  } catch (...) {
    reading.Abandon();
    throw;
  }
  // Outside the try, so that `Abandon` covers just the passes in which no hook has run.
  return reading.Wake();
}

}  // namespace

std::vector<Object*> SceneReader::ReadScene(const std::string& path, Transform* parent) {
  Reading reading(parent);
  Scope& scope = reading.NewScope(path, "");
  return Run(reading, [&] {
    const Json& document = reading.Document(scope, "", path, "");
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
      Fail(scope, "", "expected {\"objects\": [<node>, ...]}, found " + document.dump());
    CheckKeys(document, {"objects"}, scope, "");
    // "objects" leads the node paths in error messages only; reference paths start at the root's
    // name, as in "Canvas/Logo".
    for (const Json& node : document["objects"])
      scope.roots.push_back(&reading.BuildNode(node, parent, scope, "objects"));
  });
}

Object& SceneReader::ReadTemplate(const std::string& path, Transform* parent) {
  Reading reading(parent);
  Scope& scope = reading.NewScope(TemplateFile(path), "");
  return *Run(reading, [&] {
            const Json& document = reading.Document(scope, "", scope.file, "");
            // `BuildInstance` adds only nested templates to this list, so the outermost file is
            // entered here; otherwise a template that contains itself would be noticed one level
            // late.
            reading.Expanding().push_back(scope.file);
            Object& root = reading.BuildNode(document, parent, scope, "");
            scope.roots = {&root};
            // `front()` exists because a template file is a single node, which leaves exactly one
            // top object.
            scope.rootName = root.Name();
          }).front();
}

std::string SceneReader::TemplateFile(const std::string& path) {
  return path.ends_with(".json") ? path : path + ".json";
}

}  // namespace Engine
