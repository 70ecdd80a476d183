/*
 * Turns a painting into a long gift link, has the link service shorten it, and opens sharing with
 * the result. CreateGiftDynamicLink throws when the request cannot be made; once it is under way,
 * WaitForLinkCreationTask reports the outcome through CreateGiftCallback. DebugGift skips the
 * service and feeds a long link straight to the receiving side. The handler registers itself in
 * Awake, which also picks the link service that later calls rely on.
 */
#include "social/gifts/gift_handler.h"

#include <exception>
#include <string>
#include <vector>

#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "engine/core/failure.h"
#include "engine/scene/type_info.h"
#include "foundation/hooks/device_services.h"
#include "game/app/app_manager.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/clients/dynamic_links_client.h"
#include "services/runtime/service_hub.h"
#include "social/gifts/gift_link.h"
#include "ui/gift/gift_create_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

namespace {

using Components::Managers::AppManagerAnalytics;

// The separator is added only once there is text, so "a" and "b" give "a, b" and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& messages) {
  std::string text;
  for (const std::string& message : messages) text += (text.empty() ? "" : ", ") + message;
  return text;
}

}  // namespace

void GiftHandler::Describe(Engine::Fields<GiftHandler>& fields) {
  fields.Field("GiftPageAddress", &GiftHandler::GiftPageAddress)
      .Field("LinkDomain", &GiftHandler::LinkDomain)
      .Field("IosAppId", &GiftHandler::IosAppId)
      .Field("AndroidPackage", &GiftHandler::AndroidPackage)
      .Field("PreviewImageAddress", &GiftHandler::PreviewImageAddress)
      .Operation("LoadGift", &GiftHandler::LoadGift)
      .Operation("Stop", &GiftHandler::Stop);
}

void GiftHandler::Awake() {
  instance_ = this;
  // The run's own link service, unless a test has set another.
  if (!LinkService) LinkService = &Services::ServiceHub::Current().Links();
}

void GiftHandler::OnDestroy() {
  // Clears the registration only if it is still this handler's, so destroying an old one does not
  // unregister its successor.
  if (instance_.Get() == this) instance_ = nullptr;
}

std::string GiftHandler::CreateLongGiftLink(PlonketData& data, bool /*doubleEscape*/) {
  Engine::Color box{0, 1, 0, 1}, ribbon{0, 1, 1, 1};
  // The colours chosen in the create panel win; without a panel the fixed pair above is used.
  if (const GiftCreatePanel* panel = PlonketUI::GiftCreatePanel.Get()) {
    box = panel->boxColor;
    ribbon = panel->ribbonColor;
  }
  return GiftLink::Build(GiftPageAddress, box, ribbon, PlonketData::GetBase64CompressedPlonketData(data));
}

void GiftHandler::CreateGift(const std::shared_ptr<PlonketData>& data) {
  // A null painting is ignored here, whereas CreateGiftDynamicLink treats it as an error and
  // throws.
  if (data) CreateGiftDynamicLink(data);
}

void GiftHandler::CreateGiftDynamicLink(const std::shared_ptr<PlonketData>& data) {
  try {
    if (!data) throw Engine::NullError("No painting to send");
    if (!LinkService) throw Engine::InvalidOperationError("No link service");
    Services::ShortLinkRequest request;
    request.LongLink = CreateLongGiftLink(*data);
    // Kept inside the content tool only, where DebugGift replays it as if the gift had been
    // received.
    if (Kelvorin::EditorMode::IsInsideEditor()) cachedLongLink = request.LongLink;
    request.Domain = LinkDomain;
    request.IosBundleId = IosAppId;
    request.IosMinimumVersion = std::string(MIN_APP_VERSION);
    request.AndroidPackageName = AndroidPackage;
    request.AndroidMinimumVersion = MIN_ANDROID_VERSION;
    request.PreviewTitle = "Vandrel";
    request.PreviewDescription = UiTexts::Get("Click here to see my plonket gift!");
    request.PreviewImageUrl = PreviewImageAddress;
    request.Unguessable = true;
    Platform::Log::Info("Long dynamic link " + request.LongLink + " (" + std::to_string(request.LongLink.size()) +
                        " characters)");
    std::shared_ptr<const Services::ShortLinkTask> task = LinkService->CreateShortLink(request);
    // The routine dereferences the task in its first wait, so a null one has to be stopped here.
    if (!task) throw Engine::InvalidOperationError("The link service made no request");
    StartRoutine(WaitForLinkCreationTask(std::move(task)));
  } catch (const std::exception& error) {
    // Gives callers one error type with a common opening text, whichever step failed.
    // CreateGiftCallback is not called on this path.
    throw Engine::GeneralError(std::string("Error sending gift. ") + error.what());
  }
}

// Waits for the service, then ends in one of three ways, each of which calls OnFinalizeSend once.
// The task is taken by value, so the routine shares ownership after its caller has returned.
Engine::Routine GiftHandler::WaitForLinkCreationTask(std::shared_ptr<const Services::ShortLinkTask> task) {
  co_await Engine::WaitUntil{[task] { return task->IsCompleted(); }};
  // A cancelled request is only logged; the player's notification and the analytics event are kept
  // for faults.
  if (task->IsCanceled()) {
    Platform::Log::Error("Short link request was cancelled");
    OnFinalizeSend(false);
    co_return;
  }
  if (task->IsFaulted()) {
    const std::string messages = Joined(task->Errors);
    Platform::Log::Error(messages);
    NotificationPanel::ShowNotification(UiTexts::Get("Unable to send gift. Please try again later."));
    AppManagerAnalytics::AnalyticsEvent("Error",
                                        Services::AnalyticsData{{"type", "GiftCreate"}, {"message", messages}});
    OnFinalizeSend(false);
    co_return;
  }
  AppManagerAnalytics::AnalyticsEvent("GiftCreateReady");
  Platform::Log::Info("Generated short link " + task->ShortLink);
  // Without an app manager the share step is skipped, yet the send still counts as successful
  // because the link exists.
  if (AppManager* app = AppManager::Instance())
    app->InitShare("", "ShareGift", task->ShortLink, GiftLink::MessengerMessage(task->ShortLink));
  // Warnings come with a usable link, so they are logged and do not change the result.
  if (!task->Warnings.empty()) Platform::Log::Warning(Joined(task->Warnings));
  OnFinalizeSend(true);
}

// Imitates receiving a gift inside the content tool. It prefers the last link created; failing
// that, it builds one from the first painting in the library that can be gifted.
void GiftHandler::DebugGift(bool repeat) {
  if (!Kelvorin::EditorMode::IsInsideEditor()) return;
  if (!cachedLongLink.empty()) {
    ProcessReceivedGift(cachedLongLink);
    return;
  }
  PlonketLibrary* library = PlonketLibrary::Instance();
  std::shared_ptr<PlonketData> giftable;
  if (library)
    for (const auto& data : library->allPlonkets)
      if (data && data->CanBeGifted()) {
        giftable = data;
        break;
      }
  if (!giftable) {
    Platform::Log::Error("No giftable plonket");
    return;
  }
  // Loaded before the link is built, since the link carries the painting's own data.
  giftable->Load();
  const std::string link = CreateLongGiftLink(*giftable);
  // Runs after the link is built, because the link is then the only source needed. With repeat
  // set, the library keeps its painting and the gift arrives beside it.
  if (!repeat) giftable->Delete(false, false, false);
  ProcessReceivedGift(link);
}

void GiftHandler::OnFinalizeSend(bool result) {
  // Iterates over a copy, so a listener may add or remove entries in CreateGiftCallback without
  // disturbing this loop; such changes count from the next send.
  const auto listeners = CreateGiftCallback;
  for (const auto& listener : listeners)
    if (listener) listener(result);
}

}  // namespace Tessary
