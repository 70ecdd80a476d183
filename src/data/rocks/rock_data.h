#pragma once

#include <memory>
#include <string>

#include "data/catalogue/inline_element.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/type_info.h"

namespace Engine {
class Texture;
}

namespace Tessary {

enum class RockLockState { Unlocked = 0, Locked = 1 };

class RockData;

/// What `LockStateChanged` carries: the rock and its new state.
struct RockLockChanged {
  const RockData* Sender = nullptr;
  RockLockState LockState = RockLockState::Unlocked;
};

/// One rock of a collection: content, plus its painted icon and lock state at run time. Shared by address.
class RockData {
 public:
  /// The rock id: its object template's name and the `proto` of its paintings.
  std::string _prefabId;
  /// The colour first selected in the free-paint palette.
  std::string _firstColor = "basic2";
  /// Resource path of the unpainted icon shown in the menu.
  std::string _defaultIcon;
  /// Raised by `SetPaintedIcon`, with the rock.
  Engine::SceneEvent<const RockData*> PaintedIconChanged;
  /// Raised by `SetLock`.
  Engine::SceneEvent<RockLockChanged> LockStateChanged;

  static void Describe(Engine::RecordFields<RockData>& fields);

  const std::string& PrefabId() const { return _prefabId; }
  const std::string& FirstColor() const { return _firstColor; }
  const std::string& DefaultIcon() const { return _defaultIcon; }
  /// The icon of the rock's last painting; setting it raises nothing.
  const std::shared_ptr<Engine::Texture>& PaintedIcon() const { return paintedIcon_; }
  void SetPaintedIconValue(std::shared_ptr<Engine::Texture> icon) { paintedIcon_ = std::move(icon); }
  RockLockState LockState() const { return lockState_; }
  void SetLockState(RockLockState state) { lockState_ = state; }
  bool IsLocked() const { return lockState_ == RockLockState::Locked; }
  bool IsPainted() const { return paintedIcon_ != nullptr; }

  /// False when already in that state; otherwise logs, sets the state, raises `LockStateChanged` and answers true.
  bool SetLock(RockLockState state);
  /// Sets the icon and raises `PaintedIconChanged`.
  void SetPaintedIcon(std::shared_ptr<Engine::Texture> icon);
  void ReplaceDefaultIcon(std::string icon);

 private:
  std::shared_ptr<Engine::Texture> paintedIcon_;
  RockLockState lockState_ = RockLockState::Unlocked;
};

/// A reference to a rock by id; its text form is the id.
struct RockPrefabRef {
  std::string Id;
  const std::string& ToString() const { return Id; }
  static void Describe(Engine::RecordFields<RockPrefabRef>& fields);
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::RockLockState> {
  static constexpr std::pair<Tessary::RockLockState, const char*> Table[] = {
      {Tessary::RockLockState::Unlocked, "Unlocked"}, {Tessary::RockLockState::Locked, "Locked"}};
};

template <>
struct Engine::Serializer<std::shared_ptr<Tessary::RockData>> : Tessary::InlineElementSerializer<Tessary::RockData> {};
