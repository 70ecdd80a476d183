#pragma once

#include <string_view>

#include "engine/scene/enum_names.h"

namespace Services {

/// When the game asks for a permission.
enum class RequestStage { Disabled = 0, CreateDone = 1, GateClose = 2, GalleryAfterCreate = 3 };

/// The notification scheduler's view of the permission stages.
class INotificationProvider {
 public:
  virtual ~INotificationProvider() = default;
  /// The remote text `stageKey` (default: the default stage's name) as a stage name or number; a text that is
  /// neither is logged as an error and gives `defaultStage`.
  virtual RequestStage GetRequestStage(std::string_view stageKey, RequestStage defaultStage) const;
  virtual RequestStage GetDefaultRequestStage() const { return RequestStage::GateClose; }
  virtual RequestStage GetDisabledStage() const { return RequestStage::Disabled; }
  virtual RequestStage GetLastStageForTracking() const { return RequestStage::GalleryAfterCreate; }
  /// Asks for the permissions of `stage`; answers whether a tracking prompt was started. Here only tracking is
  /// asked; the game's reminder scheduler asks for its notification permission too.
  virtual bool AskPermissionsForStage(RequestStage stage);
};

}  // namespace Services

namespace Engine {
template <>
struct EnumNames<Services::RequestStage> {
  using E = Services::RequestStage;
  static constexpr std::pair<E, const char*> Table[] = {{E::Disabled, "Disabled"},
                                                        {E::CreateDone, "CreateDone"},
                                                        {E::GateClose, "GateClose"},
                                                        {E::GalleryAfterCreate, "GalleryAfterCreate"}};
};
}  // namespace Engine
