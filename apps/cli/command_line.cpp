/*
 * Holds the command-line handling that the programs share, turning CLI11's exceptions into an exit
 * status or nothing.
 */
#include "cli/command_line.h"

#include <cstdio>

namespace TessaryApp {

const char* Version() { return TESSARY_VERSION; }

void AddVersionFlag(CLI::App& cli) { cli.set_version_flag("--version", cli.get_name() + " " + Version()); }

std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // `--help` and `--version`: CLI11 prints them to standard output.
    return cli.exit(request);
  } catch (const CLI::ParseError& error) {
    // CLI::Success derives from CLI::ParseError, so this handler must stay second; placed first,
    // it would answer `--help` with 2.
    const std::string& name = cli.get_name();
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), error.what(), name.c_str());
    return 2;
  }
}

}  // namespace TessaryApp
