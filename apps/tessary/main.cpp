#include <CLI/CLI.hpp>

#include <cstdio>

#include "common/boot.h"
#include "game/app/app_manager.h"
#include "platform/clock.h"

int main(int argc, char** argv) {
  CLI::App cli{"Tessary: pick a rock, paint it, keep it."};
  std::string size = "540x960";
  std::string link;
  cli.add_option("--size", size, "The game's screen size in pixels, WIDTHxHEIGHT")->capture_default_str();
  cli.add_option("LINK", link, "A tessary: link to open");
  cli.set_version_flag("--version", TessaryApp::Version());
  CLI11_PARSE(cli, argc, argv);

  try {
    TessaryApp::Services services;
    TessaryApp::OpenServices(services);
    Platform::SystemClock clock;
    Engine::Application application({.ScreenSize = TessaryApp::ParseSize(size)}, clock);
    Tessary::AppManager::SetStartLink(link);
    TessaryApp::Start(application, services);
    const int status = application.Run();
    TessaryApp::Stop(services);
    return status;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessary: %s\n", error.what());
    return 1;
  }
}
