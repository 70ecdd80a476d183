#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Image;
}

namespace Tessary {

/// The app-wide toast: one short message, optionally with a small picture, over everything else.
///
/// The panel object holds a text (the first below it), a child "Image" for the picture and an animator whose clip
/// shows the toast, keeps it a while and ends by deactivating the panel. Code never hides it: a toast asked for while
/// one shows replaces its text and picture at once and keeps the time the first one had left.
class NotificationPanel : public Engine::ComponentOf<NotificationPanel> {
 public:
  /// The one toast panel of the application; empty until `Init`.
  static inline Engine::Handle<Engine::Object> panel;

  /// Registers this panel as the toast and hides it. The interface root calls it once at start, before any message.
  void Init();

  /// `ShowNotification(content, false, no picture, 1)`: what nearly every caller uses.
  static void ShowNotification(std::string_view content);
  /// Shows one toast. Nothing at all when `content` is empty and there is no picture; nothing before `Init`.
  /// `animSpeed` scales the panel's animation.
  static void ShowNotification(std::string_view content, bool supportRichText, std::optional<Engine::Sprite> sprite,
                               float animSpeed = 1);
  /// The picture of `image`; nothing when `content` is empty and `image` is null.
  static void ShowNotification(std::string_view content, bool supportRichText, const Engine::Image* image,
                               float animSpeed = 1);
  /// Each "<br>" becomes a line break, with rich text on.
  static void ShowNotificationRichText(std::string_view content);

  /// Whether the toast's text was last set to read rich text.
  bool SupportsRichText() const { return richText_; }

 private:
  bool richText_ = false;
};

}  // namespace Tessary
