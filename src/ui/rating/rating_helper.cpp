#include "ui/rating/rating_helper.h"

#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/notifications/store_page.h"

namespace Tessary {

void RatingHelper::AskForRating(bool inApp) {
  if (inApp && Kelvorin::SDK::RemoteConfigHelper::GetBool("AndroidInAppRating", true)) {
    // No in-app review on the desktop: its fallback, the store page, is the whole road.
    Platform::Log::Info("RatingHelper: no in-app review here, opening the store page");
  }
  FromStorePage();
}

void RatingHelper::FromStorePage() { StorePage::Open(); }

}  // namespace Tessary
