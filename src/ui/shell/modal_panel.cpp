/*
 * Announces a panel's enabling and disabling through static events shared by all panels, told
 * apart by object name.
 */
#include "ui/shell/modal_panel.h"

namespace Tessary {

void ModalPanel::Describe(Engine::Fields<ModalPanel>& fields) { fields.Field("BannerUse", &ModalPanel::BannerUse); }

void ModalPanel::OnEnable() { OnEnableAction.Invoke(Name()); }

void ModalPanel::OnDisable() { OnDisableAction.Invoke(Name()); }

}  // namespace Tessary
