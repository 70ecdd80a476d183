#include <cstdio>
#include <exception>

#include "bake/bake_commands.h"
#include "cli/command_line.h"

// The baker alone, so that the build re-bakes rocks only when the baker itself changed.
int main(int argc, char** argv) {
  CLI::App cli{"Bakes Tessary's rock designs.", "tessary-bake"};
  TessaryApp::AddVersionFlag(cli);
  cli.require_subcommand(1);
  const TessaryBake::BakeCommands commands(cli);
  if (const auto status = TessaryApp::ParseCommandLine(cli, argc, argv)) return *status;
  try {
    return commands.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessary-bake: %s\n", error.what());
    return 1;
  }
}
