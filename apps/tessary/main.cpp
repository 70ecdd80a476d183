/*
 * Runs the game in a window, or passes its link to a copy that already runs. The session bus comes
 * first, because the hand-over built on it decides the role of this process. A secondary copy
 * returns before it opens services or a window. The primary one installs the bus, starts the game
 * and stays in Run until the game ends.
 */
#include <cstdio>
#include <vector>

#include "cli/command_line.h"
#include "common/boot.h"
#include "game/app/app_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/session_bus.h"
#include "services/clients/dynamic_links_client.h"
#include "services/desktop/desktop_bus.h"
#include "services/desktop/link_hand_over.h"
#include "services/runtime/service_hub.h"

int main(int argc, char** argv) {
  Platform::KeepLargeBlocksApart();
  CLI::App cli{"Tessary: pick a rock, paint it, keep it.", "tessary"};
  std::string size = "540x960";
  std::string link;
  cli.add_option("--size", size, "The game's screen size in pixels, WIDTHxHEIGHT")
      ->capture_default_str()
      ->check(TessaryApp::ReadableBy(TessaryApp::ParseSize));
  cli.add_option("LINK", link, "A tessary: link to open");
  TessaryApp::AddVersionFlag(cli);
  if (const auto status = TessaryApp::ParseCommandLine(cli, argc, argv)) return *status;

  try {
    std::string busError;
    std::shared_ptr<Platform::SessionBus> bus = Platform::SessionBus::Connect({}, &busError);
    // A missing bus is not fatal: the warning is logged and the start goes on with a null `bus`.
    if (!bus) Platform::Log::Warning(busError + ": no notifications, wallpaper or links from later launches");
    // One copy runs. A later launch hands its link (or only a wish to come forward) to it, and ends.
    Services::LinkHandOver handOver(bus);
    if (handOver.GetRole() == Platform::AppInstance::Role::Secondary) {
      std::string error;
      // An empty list stands for a launch without a link.
      if (handOver.HandOver(link.empty() ? std::vector<std::string>{} : std::vector<std::string>{link}, &error))
        return 0;
      std::fprintf(stderr, "tessary: the running copy did not take the link: %s\n", error.c_str());
      return 1;
    }
    Services::DesktopBus::Install(bus);

    TessaryApp::Services services;
    TessaryApp::OpenServices(services);
    Platform::SystemClock clock;
    Engine::Application application({.ScreenSize = TessaryApp::ParseSize(size)}, clock);
    Tessary::AppManager::SetStartLink(link);
    TessaryApp::Start(application, services);
    handOver.Attach(application);
    // The start link waits in the link service until the game listens.
    if (!link.empty()) Services::ServiceHub::Current().Links().Receive(link);
    const int status = application.Run();
    // `handOver` is declared before `application` and so outlives it; it has to let go while the
    // application still exists.
    handOver.Detach();
    TessaryApp::Stop(services);
    // Undoes the Install above once the services have stopped.
    Services::DesktopBus::Install(nullptr);
    return status;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessary: %s\n", error.what());
    return 1;
  }
}
