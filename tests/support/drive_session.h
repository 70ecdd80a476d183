#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

/// Runs `tessary-drive` once in a home folder of its own: feeds it the commands, one per line, and gives back its
/// answers, one JSON object per command.
class DriveSession {
 public:
  DriveSession();
  ~DriveSession();

  std::vector<nlohmann::json> Run(const std::vector<std::string>& commands,
                                  const std::vector<std::string>& arguments = {});
  const std::filesystem::path& Home() const { return home_; }
  /// What the program wrote to standard error in the last run.
  const std::string& Log() const { return log_; }
  int ExitStatus() const { return status_; }

 private:
  std::filesystem::path home_;
  std::string log_;
  int status_ = -1;
};

}  // namespace TestSupport
