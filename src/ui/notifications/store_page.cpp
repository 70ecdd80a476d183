/*
 * Builds store addresses from the Android package id and hands them to an opener, with an empty
 * string meaning that there is nothing to open.
 */
#include "ui/notifications/store_page.h"

#include "foundation/app/app_id.h"
#include "platform/desktop.h"
#include "platform/log.h"

namespace Tessary {

std::string StorePage::Address(const Kelvorin::SDK::GameApp::Data::AppId& ids) {
  if (ids.Android.empty()) return {};
  return "https://play.google.com/store/apps/details?id=" + ids.Android;
}

std::string StorePage::RatingAddress(const Kelvorin::SDK::GameApp::Data::AppId& ids) {
  const std::string page = Address(ids);
  // The page address already has a query after its "?", hence the "&"; an empty address must stay
  // empty, or OpenPage would try the bare suffix.
  return page.empty() ? page : page + "&showAllReviews=true";
}

namespace {

// Takes the address builder as a parameter, so both public openers share the empty check and the
// Opener override.
bool OpenPage(std::string (*addressOf)(const Kelvorin::SDK::GameApp::Data::AppId&)) {
  const auto ids = Kelvorin::SDK::GameApp::Data::AppId::Instance();
  const std::string address = ids ? addressOf(*ids) : std::string();
  if (address.empty()) {
    Platform::Log::Warning("StorePage: no store id to open");
    return false;
  }
  return StorePage::Opener ? StorePage::Opener(address) : Platform::Desktop::OpenUrl(address);
}

}  // namespace

bool StorePage::Open() { return OpenPage(&StorePage::Address); }

bool StorePage::OpenRatingPage() { return OpenPage(&StorePage::RatingAddress); }

}  // namespace Tessary
