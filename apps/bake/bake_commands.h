#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace TessaryBake {

/// The "bake", "digits" and "sound" commands, shared by tessary-bake and tessary-tools.
class BakeCommands {
 public:
  explicit BakeCommands(CLI::App& cli);
  /// Runs the command that was parsed and gives the exit status; -1 when neither was.
  int Run() const;

 private:
  CLI::App* bake_ = nullptr;
  CLI::App* digits_ = nullptr;
  CLI::App* sound_ = nullptr;
  std::vector<std::string> bakePaths_, soundPaths_;
  std::string palette_, preview_, digitsFile_;
};

}  // namespace TessaryBake
