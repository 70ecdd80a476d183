/*
 * Implements a rock's serialized fields and the changes that notify listeners; painted icon and
 * lock state are not among those fields, so they must be set again after loading.
 */
#include "data/rocks/rock_data.h"

#include "foundation/logging/object_logging.h"
#include "platform/log.h"

namespace Tessary {

void RockData::Describe(Engine::RecordFields<RockData>& fields) {
  fields.Field("_prefabId", &RockData::_prefabId)
      .Field("_firstColor", &RockData::_firstColor)
      .Field("_defaultIcon", &RockData::_defaultIcon)
      .Field("PaintedIconChanged", &RockData::PaintedIconChanged)
      .Field("LockStateChanged", &RockData::LockStateChanged);
}

bool RockData::SetLock(RockLockState state) {
  if (state == lockState_) return false;
  Kelvorin::Extended::Common::Extensions::LogMessage(*this, "ChangingLockStatus: isLocked={0}", state);
  // Stored before the event is raised, so a listener that queries the rock already sees the new
  // state.
  lockState_ = state;
  LockStateChanged.Invoke(RockLockChanged{this, state});
  return true;
}

void RockData::SetPaintedIcon(std::shared_ptr<Engine::Texture> icon) {
  paintedIcon_ = std::move(icon);
  PaintedIconChanged.Invoke(this);
}

// Raises no event, so a view already showing the old icon has to be refreshed separately.
void RockData::ReplaceDefaultIcon(std::string icon) {
  Platform::Log::Info("ReplacingDefaultIcon: rock=" + _prefabId);
  _defaultIcon = std::move(icon);
}

void RockPrefabRef::Describe(Engine::RecordFields<RockPrefabRef>& fields) { fields.Field("Id", &RockPrefabRef::Id); }

}  // namespace Tessary
