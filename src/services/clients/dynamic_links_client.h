#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Services {

/// What the dynamic-link service needs to make a short link for a long one.
struct ShortLinkRequest {
  /// The link that the short one opens.
  std::string LongLink;
  /// The link domain of the service account.
  std::string Domain;
  std::string IosBundleId;
  std::string IosMinimumVersion;
  std::string AndroidPackageName;
  int AndroidMinimumVersion = 0;
  /// Social preview tags.
  std::string PreviewTitle;
  std::string PreviewDescription;
  std::string PreviewImageUrl;
  /// The short link's path cannot be guessed from others.
  bool Unguessable = true;
};

/// A short-link request in flight. The service completes it on the main thread, on a later frame than the request;
/// the caller polls it once a frame.
struct ShortLinkTask {
  enum class State { Running, Succeeded, Failed, Cancelled };

  State Status = State::Running;
  /// Set when Succeeded.
  std::string ShortLink;
  /// The messages of every inner error, when Failed.
  std::vector<std::string> Errors;
  /// What the service warns of, on any outcome.
  std::vector<std::string> Warnings;

  bool IsCompleted() const { return Status != State::Running; }
  bool IsFaulted() const { return Status == State::Failed; }
  bool IsCanceled() const { return Status == State::Cancelled; }
};

class DynamicLinksClient;

/// Hears the long link of a deep link that reached this installation.
using ReceivedLinkHandler = std::function<void(DynamicLinksClient& sender, const std::string& link)>;

/// The dynamic-link service: short links to share, and the deep links that open this installation. Main thread only.
class DynamicLinksClient {
 public:
  virtual ~DynamicLinksClient() = default;

  virtual std::shared_ptr<const ShortLinkTask> CreateShortLink(const ShortLinkRequest& request) = 0;

  /// Adds a listener of received links. Links that arrived while nobody listened reach the first listener added, in
  /// arrival order, on a later frame: a start link waits until the game can take it.
  virtual void AddReceivedListener(ReceivedLinkHandler handler) = 0;
  virtual void ClearReceivedListeners() = 0;

  /// A link opened this installation: the start argument, a second launch's hand-over, a click. A short link of
  /// this service is resolved to its long link first. With a listener, it hears the link within this call.
  virtual void Receive(const std::string& link) = 0;
};

}  // namespace Services
