#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Services {
class DynamicLinksClient;
struct ShortLinkTask;
}  // namespace Services

namespace Tessary {

class PlonketData;

/// The one scene-wide owner of gift links. Sending: turns a saved painting and the two colours picked in the gift
/// creation panel into a long link, has the link shortener make a short one and prepares its share. Receiving: takes
/// a link whose query holds "t=gift", checks it, offers it in the gift receive popup and, when the player opens it,
/// decodes the painting and shows it in the play view. A received gift is never written: it owns no file and takes
/// no rock's place.
///
/// One source per duty: gift_handler.cpp (creation, the send side), gift_handler_receive.cpp (receipt and loading).
class GiftHandler : public Engine::ComponentOf<GiftHandler> {
 public:
  static void Describe(Engine::Fields<GiftHandler>& fields);

  /// Set when the component is created; none before and once it is destroyed.
  static GiftHandler* Instance() { return instance_.Get(); }

  static constexpr std::string_view MIN_APP_VERSION = "1.15";
  static constexpr int MIN_ANDROID_VERSION = 115;

  // Settings of the scene data.
  /// The gift page that links point at, ending in "?".
  std::string GiftPageAddress = "https://tessary.example/gift?";
  /// The link shortener account's domain.
  std::string LinkDomain = "https://tessary.example/g";
  std::string IosAppId = "tessary.ios";
  std::string AndroidPackage = "tessary.android";
  /// The preview picture of a shared link.
  std::string PreviewImageAddress = "https://tessary.example/gift.png";
  /// The service that shortens links: the run's own from `Awake` unless set before; none leaves gifts unsendable.
  /// The owner keeps it alive while set.
  Services::DynamicLinksClient* LinkService = nullptr;

  /// The last long link made; kept only inside the editor, where `DebugGift` receives it again.
  std::string cachedLongLink;

  /// Raised when making a short link ends; true when its share is ready.
  std::vector<std::function<void(bool)>> CreateGiftCallback;
  /// Raised when loading a received gift ends; true when it opened.
  std::vector<std::function<void(bool)>> ReceiveGiftCallback;

  /// The colours and label of the last link received.
  Engine::Color boxColor, ribbonColor;
  std::string label;
  /// The parsed query of the last link received; the loader reads "d" from it.
  std::map<std::string, std::string> query;
  /// For each link received in this run (by its hash), how often it came.
  std::map<std::string, int> receivedGifts;

  // Sending.
  /// Asks the link service for a short link of `data`'s long link and waits for it; the share is prepared when it
  /// comes. Any failure on the way is raised again as "Error sending gift. " + its message.
  void CreateGiftDynamicLink(const std::shared_ptr<PlonketData>& data);
  /// `CreateGiftDynamicLink`, nothing for no painting.
  void CreateGift(const std::shared_ptr<PlonketData>& data);
  /// The long link of `data` with the creation panel's colours; `doubleEscape` changes nothing.
  std::string CreateLongGiftLink(PlonketData& data, bool doubleEscape = false);
  /// Inside the editor only: receives the cached long link again, or one made of the library's first giftable
  /// painting (deleted unless `repeat`).
  void DebugGift(bool repeat);

  // Receiving.
  /// Checks a received link and offers it in the receive popup. Each link is handled at most once per run.
  void ProcessReceivedGift(const std::string& link);
  /// Loads the offered gift into the play view, stepwise; started by the popup's open button.
  Engine::Routine LoadGiftCR();
  void LoadGift();

  void OnFinalizeSend(bool result);
  void OnFinalizeReceive(bool result);
  /// The update prompt, not forced: "In order to receive this gift, you need to update Vandrel."
  void ShowUpdateMessage();
  /// The toast "Unable to open gift", with ":\n" and the label (in display order) when there is one.
  void ShowUnableOpenMessage();
  /// Stops the handler's running stepwise routines, with no callback.
  void Stop() { StopAllRoutines(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// The failure road of an unreadable gift: warning, toast, "Error" {"GiftOpenError", message}.
  void ReportOpenError(const std::string& logged, const std::string& message);

  /// Polls the short-link request once a frame until it ends.
  Engine::Routine WaitForLinkCreationTask(std::shared_ptr<const Services::ShortLinkTask> task);

  static inline Engine::Handle<GiftHandler> instance_;
};

}  // namespace Tessary
