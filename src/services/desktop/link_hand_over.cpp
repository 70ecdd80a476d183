#include "services/desktop/link_hand_over.h"

#include "engine/app/application.h"
#include "platform/log.h"
#include "services/clients/dynamic_links_client.h"
#include "services/desktop/answer_gate.h"
#include "services/runtime/service_hub.h"

namespace Services {

LinkHandOver::LinkHandOver(std::shared_ptr<Platform::SessionBus> bus)
    : instance_(std::make_unique<Platform::AppInstance>(
          std::move(bus), [this](std::vector<std::string> links) { Opened(std::move(links)); })) {}

LinkHandOver::~LinkHandOver() {
  // The bus's thread may be handing over right now: the name goes first, then nothing more comes in.
  instance_.reset();
  Detach();
}

bool LinkHandOver::HandOver(const std::vector<std::string>& links, std::string* error) {
  return instance_->HandOver(links, error);
}

void LinkHandOver::Attach(Engine::Application& application) {
  std::lock_guard lock(mutex_);
  application_ = &application;
  gate_ = AnswerGate::Open(ServiceHub::Current().Answers());
  if (!waiting_.empty() || comeForward_) gate_->Post([this] { TakeWaiting(); });
}

void LinkHandOver::Detach() {
  std::lock_guard lock(mutex_);
  if (gate_) gate_->Close();
  gate_.reset();
  application_ = nullptr;
}

void LinkHandOver::Opened(std::vector<std::string> links) {
  std::lock_guard lock(mutex_);
  const bool first = waiting_.empty() && !comeForward_;
  waiting_.insert(waiting_.end(), std::make_move_iterator(links.begin()), std::make_move_iterator(links.end()));
  comeForward_ = true;
  if (first && gate_) gate_->Post([this] { TakeWaiting(); });
}

void LinkHandOver::TakeWaiting() {
  std::vector<std::string> links;
  Engine::Application* application = nullptr;
  {
    std::lock_guard lock(mutex_);
    links.swap(waiting_);
    comeForward_ = false;
    application = application_;
  }
  if (!application) return;
  // As on a phone, where opening a link takes the game to the background and back: a pause, the link, a resume.
  if (!links.empty()) {
    application->Pause();
    for (const std::string& link : links) {
      Platform::Log::Info("a link came from another launch");
      ServiceHub::Current().Links().Receive(link);
    }
    application->Resume();
  }
  application->Window().Raise();
}

}  // namespace Services
