#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_event.h"

namespace Tessary {

/// Marks a modal panel. Enabling and disabling it raise `OnEnableAction` and `OnDisableAction` with the panel's
/// object name, and `BannerUse` says what the banner ad does while the panel is open.
class ModalPanel : public Engine::ComponentOf<ModalPanel> {
 public:
  enum class BannerUseType {
    /// The ad manager is told that a modal panel is showing.
    HideBanner = 0,
    /// The banner is hidden.
    DisableBanner = 1,
    /// The panel has no say.
    None = 2,
  };

  static void Describe(Engine::Fields<ModalPanel>& fields);

  /// Listeners run synchronously inside the enabling, in the order they attached; an owner's listener goes inert
  /// when the owner is destroyed.
  static inline Engine::SceneEvent<std::string> OnEnableAction;
  static inline Engine::SceneEvent<std::string> OnDisableAction;

  BannerUseType BannerUse = BannerUseType::HideBanner;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::ModalPanel::BannerUseType> {
  using E = Tessary::ModalPanel::BannerUseType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::HideBanner, "HideBanner"}, {E::DisableBanner, "DisableBanner"}, {E::None, "None"}};
};
