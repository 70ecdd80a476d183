/*
 * Runs the game headless and steers it by text: each line read from standard input goes to the
 * driver, whose JSON answer goes out as one line on standard output. The application and the
 * driver share one manual clock, and the engine's random source is seeded from the command line.
 * Services open first, then the application is built and started, and the driver comes last. An
 * exception on the way is printed to standard error and gives exit status 1.
 */
#include <cstdio>
#include <iostream>

#include "cli/command_line.h"
#include "common/boot.h"
#include "drive/driver.h"
#include "engine/time/time.h"
#include "game/app/app_manager.h"
#include "platform/desktop.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "services/clients/dynamic_links_client.h"
#include "services/journal/journal.h"
#include "services/runtime/service_hub.h"

namespace {

/// Reads "2024-01-01T00:00:00Z" (the zone letter optional, always UTC).
Platform::WallTime ParseClock(const std::string& text) {
  Platform::CivilTime civil;
  char zone = 'Z';
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &civil.Year, &civil.Month, &civil.Day,
                               &civil.Hour, &civil.Minute, &civil.Second, &zone);
  // `zone` starts as 'Z', so a text without the letter yields six fields and passes, while one
  // ending in '+' yields seven and throws. A second of 60 is let through, as in a leap second.
  if (read < 6 || zone != 'Z' || civil.Month < 1 || civil.Month > 12 || civil.Day < 1 || civil.Day > 31 ||
      civil.Hour > 23 || civil.Minute > 59 || civil.Second > 60)
    throw std::invalid_argument("not a UTC time (YYYY-MM-DDTHH:MM:SSZ): " + text);
  return Platform::FromCivil(civil);
}

}  // namespace

int main(int argc, char** argv) {
  Platform::KeepLargeBlocksApart();
  CLI::App cli{"Tessary without a window, steered line by line on standard input.", "tessary-drive"};
  std::string size = "540x960";
  std::string start = "2024-01-01T00:00:00Z";
  std::string link;
  std::string scene = "Loading";
  uint64_t seed = 1;
  cli.add_option("--size", size, "The game's screen size in pixels, WIDTHxHEIGHT")
      ->capture_default_str()
      ->check(TessaryApp::ReadableBy(TessaryApp::ParseSize));
  cli.add_option("--seed", seed, "Seed of the random source")->capture_default_str();
  cli.add_option("--clock", start, "Wall time at start, UTC")
      ->capture_default_str()
      ->check(TessaryApp::ReadableBy(ParseClock));
  cli.add_option("--scene", scene, "The first scene, by the name `tessary-tools scenes` lists")->capture_default_str();
  cli.add_option("LINK", link, "A tessary: link to open");
  TessaryApp::AddVersionFlag(cli);
  // The test is whether there is a status, not its value: a status of 0 ends the program here too.
  if (const auto status = TessaryApp::ParseCommandLine(cli, argc, argv)) return *status;

  try {
    Platform::ManualClock clock(ParseClock(start));
    Platform::SeededRandom random(seed);
    Engine::Time::SetRandom(&random);
    TessaryApp::Services services;
    TessaryApp::OpenServices(services);
    // Nothing reaches the desktop from here: what would have, the journal records.
    Platform::Desktop::DivertTo([](std::string_view call, std::string_view value) {
      ::Services::ServiceHub::Current().GetJournal().Write(
          {.Service = "device", .Call = std::string(call), .Params = {{"value", std::string(value)}}});
    });
    Engine::Application application({.ScreenSize = TessaryApp::ParseSize(size), .Headless = true}, clock);
    Tessary::AppManager::SetStartLink(link);
    TessaryApp::Start(application, services, scene);
    // The start link waits in the link service until the game listens.
    if (!link.empty()) ::Services::ServiceHub::Current().Links().Receive(link);
    TessaryApp::Driver driver(application, clock);
    std::string line;
    // The answer is flushed before the next line is read, so a caller that waits for it over a
    // pipe is not left hanging.
    while (!driver.Finished() && std::getline(std::cin, line)) {
      // Names and commands come from outside and need not be UTF-8; a broken byte must not cost the answer.
      std::cout << driver.Execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
                << std::flush;
    }
    // Input may end before the driver has finished; the application must still quit before the
    // services stop.
    if (!driver.Finished()) application.Quit();
    TessaryApp::Stop(services);
    Platform::Desktop::DivertTo({});
    // `random` is a local of this block, so the engine must not keep its address.
    Engine::Time::SetRandom(nullptr);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessary-drive: %s\n", error.what());
    return 1;
  }
}
