#include <exception>

#include "data/data_hooks.h"
#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "engine/core/failure.h"
#include "foundation/app/app_version.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "game/collections/rock_collection_manager.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "social/gifts/gift_handler.h"
#include "social/gifts/gift_link.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/notifications/notification_panel.h"
#include "ui/notifications/update_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

namespace {

using Components::Managers::AppManagerAnalytics;

constexpr std::string_view GeneralError = "General Error";

void SendReceived(bool repeat) {
  AppManagerAnalytics::AnalyticsEvent("GiftRecieve",
                                      Services::AnalyticsData{{"repeat", repeat ? "true" : "false"},
                                                              {"OnboardingDone", TessaryManager::OnboardingDone()}},
                                      true);
}

/// Whether the catalogue knows the rock a gift names: looked up by id, never used as a path.
bool IsKnownRock(const std::string& rockId) {
  const RockCollectionManager* collections = RockCollectionManager::Instance();
  if (!collections) return false;
  try {
    return collections->GetRockFromPrefabId(rockId) != nullptr;
  } catch (const Engine::Failure&) {
    return false;
  }
}

/// What stands between the player and the gift: a painting in progress is kept and its session ended, and the
/// collection menu goes.
void ClearTheWayForGift() {
  TessaryManager* manager = TessaryManager::Instance();
  PlonketCreate* session = PlonketCreate::Instance();
  if (session && session->IsPainting() && manager) manager->ForceAutoSave();
  if (session && session->IsActive()) session->OnFinalize(false);
  if (TessaryUI* ui = TessaryUI::Instance())
    if (RockCollectionMenu* menu = ui->RockCollectionMenu.Get()) menu->Hide();
}

}  // namespace

void GiftHandler::ProcessReceivedGift(const std::string& link) {
  const std::string key = GameUtils::Hash(link);
  if (const auto seen = receivedGifts.find(key); seen != receivedGifts.end()) {
    if (++seen->second == 2) AppManagerAnalytics::AnalyticsEvent("GiftRecieveAgain");
    return;
  }
  receivedGifts.emplace(key, 1);
  label.clear();

  GiftLink::Received received;
  try {
    const GiftLink::Verdict verdict = GiftLink::Read(link, Kelvorin::SDK::AppVersion::Current(), received);
    query = std::move(received.Query);
    if (verdict == GiftLink::Verdict::NeedsUpdate) {
      ShowUpdateMessage();
      return;
    }
    label = received.Label;
    boxColor = received.Box;
    ribbonColor = received.Ribbon;
  } catch (const std::exception& error) {
    query = std::move(received.Query);
    label = received.Label;
    Platform::Log::Warning(std::string("Error opening gift: ") + error.what());
    ShowUnableOpenMessage();
    AppManagerAnalytics::AnalyticsEvent("Error",
                                        Services::AnalyticsData{{"type", "GiftOpenError"}, {"message", error.what()}});
    return;
  }
  if (GiftReceivePanel* panel = PlonketUI::GiftReceivePanel.Get()) panel->Show(boxColor, ribbonColor, true);
}

void GiftHandler::LoadGift() { StartRoutine(LoadGiftCR()); }

Engine::Routine GiftHandler::LoadGiftCR() {
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitForNextFrame{};

  std::shared_ptr<PlonketData> data;
  try {
    const auto payload = query.find("d");
    if (payload == query.end()) throw Engine::GeneralError("The gift link has no \"d\"");
    data = PlonketData::CreatePlonketDataFromBase64Compressed(payload->second);
  } catch (const Engine::ArgumentError& error) {
    Platform::Log::Warning(std::string("Version issue: ") + error.what());
    ShowUpdateMessage();
    OnFinalizeReceive(false);
    co_return;
  } catch (const std::exception& error) {
    Platform::Log::Info(std::string("gift payload refused: ") + error.what());
    ReportOpenError(std::string(GeneralError), std::string(GeneralError));
    OnFinalizeReceive(false);
    co_return;
  }

  const PlonketLibrary* library = PlonketLibrary::Instance();
  // Inside the editor a gift of one's own painting opens again as a copy of it, so that a link can be tried twice.
  bool editorCopy = false;
  if (library && library->Contains(*data)) {
    if (!Kelvorin::EditorMode::IsInsideEditor() || cachedLongLink.empty()) {
      NotificationPanel::ShowNotification(UiTexts::Get("You already have this plonket."));
      SendReceived(true);
      OnFinalizeReceive(false);
      co_return;
    }
    data->uuid.clear();
    data->CreateUniqueId();
    editorCopy = true;
  }
  // A gift is shown on the rock it names, found in the catalogue; one this game does not have cannot be shown.
  if (!IsKnownRock(data->proto)) {
    Platform::Log::Info("gift names a rock the catalogue lacks: " + data->proto);
    ReportOpenError(std::string(GeneralError), std::string(GeneralError));
    OnFinalizeReceive(false);
    co_return;
  }
  // Marked before the build, so that nothing on the way treats it as the player's own painting.
  if (!editorCopy) data->isGift = true;

  co_await Engine::WaitForNextFrame{};
  TessaryManager* manager = TessaryManager::Instance();
  if (!manager) {
    ReportOpenError(std::string(GeneralError), std::string(GeneralError));
    OnFinalizeReceive(false);
    co_return;
  }
  ClearTheWayForGift();
  manager->StartPaintingExistingRock(data, false, true);

  co_await Engine::WaitForNextFrame{};
  const bool opened = TessaryManager::CurrentDataShared() == data && TessaryManager::CurrentRock() &&
                      manager->State() == GameState::Play;
  if (!opened) {
    ReportOpenError(std::string(GeneralError), std::string(GeneralError));
    OnFinalizeReceive(false);
    co_return;
  }
  // The decoded record owns no file, so a new name forgets the sender's and touches nothing on disk.
  if (!editorCopy) data->SetNewFilename(true);
  SendReceived(false);
  OnFinalizeReceive(true);
}

void GiftHandler::ReportOpenError(const std::string& logged, const std::string& message) {
  Platform::Log::Warning("Error opening gift: " + logged);
  ShowUnableOpenMessage();
  AppManagerAnalytics::AnalyticsEvent("Error",
                                      Services::AnalyticsData{{"type", "GiftOpenError"}, {"message", message}});
}

void GiftHandler::ShowUpdateMessage() {
  if (UpdatePanel* panel = PlonketUI::UpdatePanel.Get())
    panel->Show(false, UiTexts::Get("In order to receive this gift, you need to update Vandrel."));
}

void GiftHandler::ShowUnableOpenMessage() {
  std::string text = UiTexts::Get("Unable to open gift");
  if (!label.empty()) {
    const auto& reorder = DataHooks::Installed().ReorderForDisplay;
    text += ":\n" + (reorder ? reorder(label) : label);
  }
  NotificationPanel::ShowNotification(text);
}

void GiftHandler::OnFinalizeReceive(bool result) {
  // A listener may unsubscribe or hide a panel; the list is copied first.
  const auto listeners = ReceiveGiftCallback;
  for (const auto& listener : listeners)
    if (listener) listener(result);
}

}  // namespace Tessary
