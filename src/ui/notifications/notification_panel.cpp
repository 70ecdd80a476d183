/*
 * Fills the toast object that Init registers in the static handle, then activates it. The other
 * overloads funnel into the one taking an optional sprite, which writes text, picture and
 * animation speed straight onto that object, so a later call overwrites what an earlier one left.
 */
#include "ui/notifications/notification_panel.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"

namespace Tessary {

void NotificationPanel::Init() {
  panel = &GetObject();
  GetObject().SetActive(false);
}

void NotificationPanel::ShowNotification(std::string_view content) {
  ShowNotification(content, false, std::optional<Engine::Sprite>(), 1);
}

void NotificationPanel::ShowNotification(std::string_view content, bool supportRichText,
                                         std::optional<Engine::Sprite> sprite, float animSpeed) {
  if (content.empty() && !sprite) return;
  Engine::Object* toast = panel.Get();
  if (!toast) return;
  if (auto* self = toast->GetComponent<NotificationPanel>()) self->richText_ = supportRichText;
  if (auto* text = toast->GetComponentInChildren<Engine::Text>(true)) text->SetText(std::string(content));
  if (Engine::Object* picture = GameUtils::DeepChild(*toast, "Image")) {
    picture->SetActive(sprite.has_value());
    if (auto* image = picture->GetComponent<Engine::Image>(); image && sprite) image->SetSprite(*sprite);
  }
  // Activated after text and picture are written, so the toast never appears with the previous
  // message.
  toast->SetActive(true);
  if (auto* animator = toast->GetComponent<Engine::Animator>()) animator->SetSpeed(animSpeed);
}

void NotificationPanel::ShowNotification(std::string_view content, bool supportRichText, const Engine::Image* image,
                                         float animSpeed) {
  // Null is tested on the pointer: a non-null image with empty text still shows a toast.
  if (content.empty() && !image) return;
  ShowNotification(content, supportRichText, image ? std::optional(image->Sprite()) : std::nullopt, animSpeed);
}

void NotificationPanel::ShowNotificationRichText(std::string_view content) {
  std::string lines(content);
  // Searching resumes one past the break just written: in "a<br>b" the tag is found at 1, becomes
  // one character, and the search goes on at 2.
  for (size_t at = lines.find("<br>"); at != std::string::npos; at = lines.find("<br>", at + 1))
    lines.replace(at, 4, "\n");
  ShowNotification(lines, true, std::optional<Engine::Sprite>(), 1);
}

}  // namespace Tessary
