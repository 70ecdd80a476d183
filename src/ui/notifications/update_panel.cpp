/*
 * Shows the update prompt and reacts to its buttons, with one sticky flag deciding whether the
 * close button appears and whether a click on update hides the prompt.
 */
#include "ui/notifications/update_panel.h"

#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "ui/notifications/store_page.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

void UpdatePanel::Describe(Engine::Fields<UpdatePanel>& fields) {
  fields.Field("Message", &UpdatePanel::Message)
      .Field("CloseBtn", &UpdatePanel::CloseBtn)
      .Operation("OnUpdateClick", &UpdatePanel::OnUpdateClick)
      .Operation("Close", &UpdatePanel::Close);
}

void UpdatePanel::Awake() {
  if (!Message) Message = GameUtils::DeepChild<Engine::Text>(GetObject(), "Message");
  if (!CloseBtn) CloseBtn = GameUtils::DeepChild(GetObject(), "CloseBtn");
}

bool UpdatePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void UpdatePanel::SetIsActive(bool active) { GetObject().SetActive(active); }

void UpdatePanel::Show(bool force, const std::optional<std::string>& message) {
  SetIsActive(true);
  if (Engine::Text* text = Message.Get()) text->SetText(message ? *message : UiTexts::Get(DefaultMessage));
  // The flag can only go from false to true: after Show(true), a later Show(false) computes true
  // || false, so the close button stays hidden.
  forced_ = forced_ || force;
  if (Engine::Object* close = CloseBtn.Get()) close->SetActive(!forced_);
}

void UpdatePanel::OnUpdateClick() {
  // The result is not used, so an unforced prompt hides whether or not a page opened.
  StorePage::Open();
  if (!forced_) SetIsActive(false);
}

}  // namespace Tessary
