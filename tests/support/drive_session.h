#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

/// Runs `tessary-drive` in a home folder of its own, which outlives each run, so that a second run is a restart:
/// either all at once (`Run`: the commands in, the answers out, one JSON object per command) or a command at a time
/// (`Start`, `Send`, `Stop`), for plays that read the screen before the next step.
class DriveSession {
 public:
  DriveSession();
  ~DriveSession();

  std::vector<nlohmann::json> Run(const std::vector<std::string>& commands,
                                  const std::vector<std::string>& arguments = {});

  /// Starts the program; the previous run must have ended.
  void Start(const std::vector<std::string>& arguments = {});
  /// One command and its answer. Throws std::runtime_error when the program has ended without answering.
  nlohmann::json Send(const std::string& command);
  /// Several commands sent at once and their answers in order, as a player acts without waiting to see each step.
  std::vector<nlohmann::json> Send(const std::vector<std::string>& commands);
  /// Sends "quit" unless the program already ended, waits for it and reads its log. Answers the exit status.
  int Stop();
  /// Sends the commands without waiting for their answers, which are dropped, as a player acts on at full speed.
  void Post(const std::vector<std::string>& commands);
  /// Ends the program with `signal` at once, as a killed process ends, and reads its log. The exit status is then -1.
  void Kill(int signal);
  bool Running() const { return child_ > 0; }
  const std::filesystem::path& Home() const { return home_; }
  /// What the program wrote to standard error in the last run.
  const std::string& Log() const { return log_; }
  int ExitStatus() const { return status_; }

 private:
  std::vector<std::string> Environment() const;
  void ReadLog();

  std::filesystem::path home_;
  std::string log_;
  int status_ = -1;
  int child_ = -1;
  FILE* toChild_ = nullptr;
  FILE* fromChild_ = nullptr;
};

}  // namespace TestSupport
