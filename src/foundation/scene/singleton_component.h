#pragma once

#include <string>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Kelvorin::Detail {

/// Writes "<Type>: WakingUp [<object name>]" straight to the log, in every build.
void LogWakingUp(const Engine::Component& component);

}  // namespace Kelvorin::Detail

namespace Kelvorin::SDK {

/// Base of a scene-wide manager: at most one live object of each `T` at a time, reachable as `T::Instance()`.
/// `class TessaryManager : public SingletonComponent<TessaryManager>`; an intermediate base with fields of its own
/// goes in as `Base`.
///
/// The object registers when it is created (`Awake`; deriving types call the base first). A second live object of
/// the same type throws InvalidOperationError there, which ends its creation hook; the first stays registered.
/// Nothing is made on demand, nothing survives a scene change on its own, and a destroyed object reads as absent,
/// so the next one registers without failure.
template <class T, class Base = Engine::Component>
class SingletonComponent : public Engine::ComponentOf<T, Base> {
 public:
  /// The registered object; null before the first one is created and once it is destroyed.
  static T* Instance() { return instance_.Get(); }
  static bool Exists() { return Instance() != nullptr; }

 protected:
  void Awake() override {
    Detail::LogWakingUp(*this);
    ValidateSingletonInstance();
    instance_ = static_cast<T*>(this);
  }

 private:
  void ValidateSingletonInstance() const {
    if (T* existing = Instance(); existing && existing != this)
      throw Engine::InvalidOperationError(Engine::TypeName<T>() + ": singleton instance already exist [" +
                                          this->GetObject().Name() + "]");
  }

  static inline Engine::Handle<T> instance_;
};

}  // namespace Kelvorin::SDK
