#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// A member that keeps its owner in a list of every live `T`, in order of creation, so a pass can reach all
/// cameras or renderers without walking the scene. Not copyable: the owner is listed once.
template <class T>
class Listed {
 public:
  explicit Listed(T* owner) : owner_(owner) { List().push_back(owner); }
  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;
  ~Listed() { std::erase(List(), owner_); }

  /// Every live `T`, also inactive and disabled ones.
  static const std::vector<T*>& All() { return List(); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
  T* owner_;
};

}  // namespace Engine
