/*
 * Drives a child program through its standard streams, with its home and settings folders
 * redirected into a temporary folder. A whole run goes through files: commands are written out,
 * the child reads them as input, and its answers are parsed after it exits. A stepwise session
 * uses two pipes instead, and needs Start before Send or Post, then Stop or Kill to reap the
 * child. Both ways share the spawn helper, the environment and the log file, and leave the exit
 * status and log text in the object.
 */
#include "support/drive_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace TestSupport {
namespace {

/// Starts the driver with `arguments` in `environment`, its standard streams set up by `actions`, which it then
/// destroys. The child's id, or 0 when it could not start.
pid_t SpawnDriver(posix_spawn_file_actions_t& actions, const std::vector<std::string>& arguments,
                  std::vector<std::string> environment) {
  // The strings are owned here because the spawn call takes writable char pointers. Both vectors
  // must stay unchanged once their pointers are collected, or the pointers would dangle.
  std::vector<std::string> argv{TESSARY_DRIVE_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> args, env;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  for (auto& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t child = 0;
  // The program path is used as given, without a PATH search. The call returns an error number
  // instead of setting errno, so zero means that a child exists.
  const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : 0;
}

}  // namespace

DriveSession::DriveSession() {
  // mkdtemp replaces the six X characters in place, so the pattern holds the real folder name
  // afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "tessary-drive-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a home folder");
  home_ = pattern;
}

DriveSession::~DriveSession() {
  // A child still running has its home and log in this folder, so it is ended before the folder
  // goes. The error code overload keeps a failed removal from throwing out of the destructor.
  if (Running()) Stop();
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

std::vector<nlohmann::json> DriveSession::Run(const std::vector<std::string>& commands,
                                              const std::vector<std::string>& arguments) {
  const auto input = home_ / "commands.txt", output = home_ / "answers.jsonl", errors = home_ / "log.txt";
  {
    // The inner block closes the file, which flushes the commands to disk before the child opens
    // it as standard input.
    std::ofstream file(input);
    for (const std::string& command : commands) file << command << "\n";
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t child = SpawnDriver(actions, arguments, Environment());
  if (child == 0) throw std::runtime_error(std::string("cannot start ") + TESSARY_DRIVE_PROGRAM);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit code and is recorded as -1.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

  ReadLog();
  std::vector<nlohmann::json> answers;
  std::ifstream answersFile(output);
  // Each line must be a complete JSON value; parse throws on anything else, a blank line included.
  for (std::string line; std::getline(answersFile, line);) answers.push_back(nlohmann::json::parse(line));
  return answers;
}

std::vector<std::string> DriveSession::Environment() const {
  std::vector<std::string> environment;
  // Inherited HOME and XDG_ entries are dropped, not just followed by new ones, since a duplicate
  // name would leave it open which value the child reads. The replacements look like
  // XDG_DATA_HOME=<home>/DATA.
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable(*entry);
    if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_")) environment.emplace_back(variable);
  }
  environment.push_back("HOME=" + home_.string());
  for (const char* kind : {"DATA", "CONFIG", "STATE"})
    environment.push_back(std::string("XDG_") + kind + "_HOME=" + (home_ / kind).string());
  return environment;
}

void DriveSession::Start(const std::vector<std::string>& arguments) {
  if (Running()) throw std::runtime_error("the program is still running");
  // A program that ended early must fail the test through its missing answer, not end the test with a signal.
  std::signal(SIGPIPE, SIG_IGN);
  // In each pair, index 0 is the read end and index 1 the write end; input carries commands to the
  // child, output its answers back.
  int input[2], output[2];
  if (pipe(input) != 0) throw std::runtime_error("cannot make a pipe");
  if (pipe(output) != 0) {
    close(input[0]);
    close(input[1]);
    throw std::runtime_error("cannot make a pipe");
  }
  const auto errors = home_ / "log.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // After the duplication the child needs none of the original ends. Were it to keep input[1], it
  // would hold its own input open and never see end of file.
  for (const int end : {input[0], input[1], output[0], output[1]}) posix_spawn_file_actions_addclose(&actions, end);
  const pid_t child = SpawnDriver(actions, arguments, Environment());
  // The parent drops the child's ends. Keeping output[1] open would stop the reads in Send from
  // reaching end of file when the child dies.
  close(input[0]);
  close(output[1]);
  if (child == 0) {
    close(input[1]);
    close(output[0]);
    throw std::runtime_error(std::string("cannot start ") + TESSARY_DRIVE_PROGRAM);
  }
  child_ = child;
  toChild_ = fdopen(input[1], "w");
  fromChild_ = fdopen(output[0], "r");
}

nlohmann::json DriveSession::Send(const std::string& command) { return Send(std::vector{command}).front(); }

std::vector<nlohmann::json> DriveSession::Send(const std::vector<std::string>& commands) {
  if (commands.empty()) return {};
  if (!Running()) throw std::runtime_error("the program is not running: " + commands.front());
  // The answers wait in the pipe until all is sent: a few hundred short ones fit.
  for (const std::string& command : commands) std::fputs((command + "\n").c_str(), toChild_);
  // Without the flush the commands could sit in the stdio buffer while the loop below waits for
  // answers to them.
  std::fflush(toChild_);
  std::vector<nlohmann::json> answers;
  for (const std::string& command : commands) {
    std::string line;
    // The character is held as an int so that EOF stays distinct from the byte 0xFF.
    for (int c; (c = std::fgetc(fromChild_)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
    // Nothing read means the stream ended, or the child wrote a blank line. Stop comes before the
    // throw because it fills log_, which the message quotes.
    if (line.empty()) {
      Stop();
      throw std::runtime_error("the program ended without answering " + command + "\n" + log_);
    }
    answers.push_back(nlohmann::json::parse(line));
  }
  return answers;
}

int DriveSession::Stop() {
  if (!Running()) return status_;
  // Closing the streams before the wait matters: the child gets end of file after "quit", and a
  // child blocked on a full answer pipe gets a write error instead of blocking the wait forever.
  std::fputs("quit\n", toChild_);
  std::fclose(toChild_);
  std::fclose(fromChild_);
  toChild_ = fromChild_ = nullptr;
  int status = 0;
  waitpid(child_, &status, 0);
  // This makes Running false, so a second Stop returns the stored status without waiting on a
  // reaped process.
  child_ = -1;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ReadLog();
  return status_;
}

void DriveSession::Post(const std::vector<std::string>& commands) {
  if (!Running()) throw std::runtime_error("the program is not running");
  for (const std::string& command : commands) std::fputs((command + "\n").c_str(), toChild_);
  std::fflush(toChild_);
}

// Unlike Stop, this waits before closing the pipes, so the child is not given an end of file that
// could let it leave by itself first.
void DriveSession::Kill(int signal) {
  if (!Running()) return;
  ::kill(child_, signal);
  int status = 0;
  waitpid(child_, &status, 0);
  std::fclose(toChild_);
  std::fclose(fromChild_);
  toChild_ = fromChild_ = nullptr;
  child_ = -1;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ReadLog();
}

void DriveSession::ReadLog() {
  std::ifstream logFile(home_ / "log.txt");
  // The old text is replaced, and a log file that cannot be opened leaves it empty.
  log_.assign(std::istreambuf_iterator<char>(logFile), {});
}

}  // namespace TestSupport
