#include "ui/shell/plonket_ui.h"

#include "engine/ui/image.h"
#include "platform/log.h"

namespace Tessary {

void PlonketUI::BusyPanelShow(bool isVisible) {
  Platform::Log::Info(std::string("ShowingBusyPanel: isVisible=") + (isVisible ? "True" : "False"));
  Engine::Object* panel = BusyPanel.Get();
  if (!panel) return;
  if (auto* image = panel->GetComponent<Engine::Image>()) {
    Engine::Color tint = BusyPanelColor;
    if (!isVisible) tint.a = 0;
    image->SetColor(tint);
  }
  panel->SetActive(true);
}

void PlonketUI::BusyPanelHide() {
  if (Engine::Object* panel = BusyPanel.Get()) panel->SetActive(false);
}

bool PlonketUI::IsBusy() {
  const Engine::Object* panel = BusyPanel.Get();
  return panel && panel->ActiveSelf();
}

}  // namespace Tessary
