#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app_instance.h"

namespace Engine {
class Application;
}

namespace Services {

class AnswerGate;

/// The `tessary:` links of later launches. The first launch claims the program's name on the session bus; a later
/// one finds it taken, hands its link over (`HandOver`) and ends. Once attached, the first launch takes each link
/// on the main thread, between a pause and a resume of the game, through the run's dynamic-link service, and brings
/// its window forward. Links that come before `Attach` wait for it.
class LinkHandOver {
 public:
  /// Null bus: Alone.
  explicit LinkHandOver(std::shared_ptr<Platform::SessionBus> bus);
  ~LinkHandOver();
  LinkHandOver(const LinkHandOver&) = delete;
  LinkHandOver& operator=(const LinkHandOver&) = delete;

  Platform::AppInstance::Role GetRole() const { return instance_->GetRole(); }
  /// Secondary: see `Platform::AppInstance::HandOver`.
  bool HandOver(const std::vector<std::string>& links, std::string* error = nullptr);

  /// From now on the links reach `application` and the run's service hub.
  void Attach(Engine::Application& application);
  /// Before the application goes.
  void Detach();

 private:
  void Opened(std::vector<std::string> links);
  void TakeWaiting();

  std::mutex mutex_;
  std::vector<std::string> waiting_;
  bool comeForward_ = false;
  Engine::Application* application_ = nullptr;
  std::shared_ptr<AnswerGate> gate_;
  std::unique_ptr<Platform::AppInstance> instance_;
};

}  // namespace Services
