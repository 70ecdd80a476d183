/*
 * Finds root objects of the active scene by name, either the first match or all of them in turn.
 * The iteration works on its own list of handles, so the scene's roots may change meanwhile, and
 * the iterator rests either on a match or at the end position.
 */
#include "foundation/legacy/scene_utils.h"

#include "engine/scene/scene.h"

namespace Kelvorin::SDK::Utilities {

RootObjectsNamed::Iterator::Iterator(std::vector<Engine::Handle<Engine::Object>> roots, std::string name,
                                     std::size_t index)
    : roots_(std::move(roots)), name_(std::move(name)), index_(index) {}

void RootObjectsNamed::Iterator::SkipOthers() {
  while (index_ < roots_.size() && !(roots_[index_] && roots_[index_]->Name() == name_)) ++index_;
  // The same position that end() holds, whatever the length of the list.
  if (index_ >= roots_.size()) index_ = static_cast<std::size_t>(-1);
}

RootObjectsNamed::Iterator& RootObjectsNamed::Iterator::operator++() {
  // Must step first, as SkipOthers stays on a match.
  ++index_;
  SkipOthers();
  return *this;
}

RootObjectsNamed::Iterator RootObjectsNamed::begin() const {
  std::vector<Engine::Handle<Engine::Object>> roots;
  for (const auto& root : Engine::SceneManager::Active().Roots()) roots.emplace_back(root.get());
  Iterator first(std::move(roots), name_, 0);
  first.SkipOthers();
  return first;
}

Engine::Object* SceneUtils::FindRootObject(const std::string& targetName) {
  for (const auto& root : Engine::SceneManager::Active().Roots())
    if (root && root->Name() == targetName) return root.get();
  return nullptr;
}

}  // namespace Kelvorin::SDK::Utilities
