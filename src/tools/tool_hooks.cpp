/*
 * Installs a link object and a callback through which lower layers reach the debug panel without
 * including its header.
 */
#include "tools/tool_hooks.h"

#include "foundation/hooks/app_hooks.h"
#include "services/links/debug_tools_link.h"
#include "tools/debug/app_debug.h"
#include "tools/debug/debug_panel.h"

namespace Tessary {
namespace {

class DebugPanelLink final : public ::Services::DebugToolsLink {
 public:
  void ShowDevAlert(std::string_view alert) override {
    ::Services::DebugToolsLink::ShowDevAlert(alert);
    // The base class handles the alert first, then the panel shows it.
    DebugPanel::ShowDevAlert(alert);
  }
  void ShowPanelWhenStored() override {
    if (AppDebug::GetDebugOption() != DebugOption::None) DebugPanel::Show(true);
  }
};

}  // namespace

void InstallToolHooks::Perform() {
  // Static, so the installed pointer stays valid after Perform returns.
  static DebugPanelLink link;
  ::Services::DebugToolsLink::Install(&link);
  // The flag is read at each call, not captured here.
  Kelvorin::AppHooks::Installed().DebugSkipPressed = [] { return DebugPanel::SkipPressed; };
}

}  // namespace Tessary
