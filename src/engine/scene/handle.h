#pragma once

#include <memory>
#include <string>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"
#include "engine/scene/tracked.h"

namespace Engine {

[[noreturn]] void ThrowAbsent(const std::string& typeName);

/// A weak reference to a scene object or a component. A destroyed target reads as absent; using an absent handle
/// throws `NullError` and never touches freed memory.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  /// The target, or nullptr when it is absent or destroyed.
  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  /// The target; throws `NullError` when it is absent.
  T& operator*() const { return Required(); }
  T* operator->() const { return &Required(); }
  T& Required() const {
    if (T* target = Get()) return *target;
    ThrowAbsent(TypeName<T>());
  }

  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  /// Identity, also after the target is gone.
  const void* Address() const { return target_; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Liveness> life_;
};

}  // namespace Engine
