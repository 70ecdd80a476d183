#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "bake/bake_commands.h"

// The baker alone, so that the build re-bakes rocks only when the baker itself changed.
int main(int argc, char** argv) {
  CLI::App cli{"Bakes Tessary's rock designs."};
  cli.require_subcommand(1);
  const TessaryBake::BakeCommands commands(cli);
  CLI11_PARSE(cli, argc, argv);
  try {
    return commands.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessary-bake: %s\n", error.what());
    return 1;
  }
}
