#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Kelvorin::SDK::Utilities {

/// The root objects of the active scene named exactly `targetName`, in root order. The roots are listed when the
/// iteration begins; a root destroyed while it runs is passed over.
class RootObjectsNamed {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Engine::Object*;
    using difference_type = std::ptrdiff_t;
    using reference = Engine::Object*;
    using pointer = void;

    Engine::Object* operator*() const { return roots_[index_].Get(); }
    Iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    friend class RootObjectsNamed;
    Iterator(std::vector<Engine::Handle<Engine::Object>> roots, std::string name, std::size_t index);
    void SkipOthers();

    std::vector<Engine::Handle<Engine::Object>> roots_;
    std::string name_;
    std::size_t index_ = 0;
  };

  explicit RootObjectsNamed(std::string name) : name_(std::move(name)) {}
  Iterator begin() const;
  /// Compares by position only, so it ends an iteration begun at any time.
  Iterator end() const { return {{}, {}, static_cast<std::size_t>(-1)}; }

 private:
  std::string name_;
};

struct SceneUtils {
  /// The first root object of the active scene named exactly `targetName`; null when none is.
  static Engine::Object* FindRootObject(const std::string& targetName);
  static RootObjectsNamed FindRootObjects(std::string targetName) { return RootObjectsNamed(std::move(targetName)); }
};

}  // namespace Kelvorin::SDK::Utilities
