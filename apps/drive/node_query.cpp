/*
 * Finds shown nodes by a path of names, walking down from the roots of the loaded scenes.
 * FindShown splits the path, Collect carries the count of names matched so far, and NameMatches
 * compares one name. A hidden node ends the walk there, so nothing below it is listed.
 */
#include "drive/node_query.h"

#include "engine/scene/scene.h"

namespace TessaryApp {
namespace {

void Collect(Engine::Object& node, const std::vector<std::string>& names, size_t matched, std::string path,
             std::vector<NodeView>& found, std::vector<const Engine::Object*>& seen) {
  if (!IsShown(node)) return;
  path = path.empty() ? node.Name() : path + "/" + node.Name();
  // For "Menu/Button" and the nested nodes Menu, Panel, Button the count goes 1, 1, 2, and Button
  // is listed.
  if (NameMatches(names[matched], node.Name())) ++matched;
  if (matched == names.size()) {
    if (std::find(seen.begin(), seen.end(), &node) == seen.end()) {
      seen.push_back(&node);
      if (auto view = Describe(node)) {
        view->Path = path;
        found.push_back(std::move(*view));
      }
    }
    // A deeper namesake of the last name is listed as well.
    --matched;
  }
  for (Engine::Transform* child : node.GetTransform().Children())
    Collect(child->GetObject(), names, matched, path, found, seen);
}

}  // namespace

bool NameMatches(std::string_view pattern, std::string_view name) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == name;
  const std::string_view head = pattern.substr(0, star);
  if (!name.starts_with(head)) return false;
  const std::string_view rest = pattern.substr(star + 1);
  // The bound includes the empty tail: "Rock*" matches "Rock12" only at start 6.
  for (size_t start = head.size(); start <= name.size(); ++start)
    if (NameMatches(rest, name.substr(start))) return true;
  return false;
}

std::vector<NodeView> FindShown(const std::string& path) {
  std::vector<std::string> names;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  std::vector<NodeView> found;
  // Collect reads `names[0]` at once, so a path such as "" or "//" must stop here.
  if (names.empty()) return found;
  std::vector<const Engine::Object*> seen;
  for (Engine::Scene* scene : Engine::SceneManager::Loaded())
    for (const auto& root : scene->Roots()) Collect(*root, names, 0, "", found, seen);
  return found;
}

}  // namespace TessaryApp
