#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace TessaryApp {

/// The program's version, as `--version` prints it after the program's name.
const char* Version();

/// Gives `cli`, whose name is the program's, the `--version` flag: "tessary 1.2.3".
void AddVersionFlag(CLI::App& cli);

/// A check for an option's value that `parse` reads and throws `std::invalid_argument` on, so that a value it cannot
/// read is a command-line error with the exception's message rather than a failure once the program runs.
template <typename Parse>
CLI::Validator ReadableBy(Parse parse) {
  return CLI::Validator(
      [parse](std::string& text) -> std::string {
        try {
          parse(text);
          return {};
        } catch (const std::invalid_argument& error) {
          return error.what();
        }
      },
      "");
}

/// Reads the command line into `cli`, whose name is the program's. Answers nothing when the program goes on; else
/// the status it ends with: 0 once `--help` or `--version` has printed, 2 once a line on standard error has said
/// what could not be read (an unknown option, a missing or a bad value).
std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv);

}  // namespace TessaryApp
