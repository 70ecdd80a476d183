#include "support/drive_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace TestSupport {

DriveSession::DriveSession() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessary-drive-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a home folder");
  home_ = pattern;
}

DriveSession::~DriveSession() {
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

std::vector<nlohmann::json> DriveSession::Run(const std::vector<std::string>& commands,
                                              const std::vector<std::string>& arguments) {
  const auto input = home_ / "commands.txt", output = home_ / "answers.jsonl", errors = home_ / "log.txt";
  {
    std::ofstream file(input);
    for (const std::string& command : commands) file << command << "\n";
  }
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable(*entry);
    if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_")) environment.emplace_back(variable);
  }
  environment.push_back("HOME=" + home_.string());
  for (const char* kind : {"DATA", "CONFIG", "STATE"})
    environment.push_back(std::string("XDG_") + kind + "_HOME=" + (home_ / kind).string());
  std::vector<std::string> argv{TESSARY_DRIVE_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args, env;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  for (auto& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  waitpid(child, &status, 0);
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

  std::ifstream logFile(errors);
  log_.assign(std::istreambuf_iterator<char>(logFile), {});
  std::vector<nlohmann::json> answers;
  std::ifstream answersFile(output);
  for (std::string line; std::getline(answersFile, line);) answers.push_back(nlohmann::json::parse(line));
  return answers;
}

}  // namespace TestSupport
