#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The kinds of system call the file layer makes; a failure names the one that failed.
enum class FileOperation { None, Open, Read, Write, Sync, Close, Rename, Remove, MakeFolder, List, Stat, Access };

std::string_view NameOf(FileOperation operation);

/// The outcome of a file operation. Ordinary I/O failure is reported here, never thrown.
struct IoStatus {
  FileOperation Failed = FileOperation::None;
  /// The errno of the failure.
  int Code = 0;
  std::filesystem::path Path;

  bool Ok() const { return Failed == FileOperation::None; }
  explicit operator bool() const { return Ok(); }
  /// One line such as "cannot rename /a/b.tmp: No space left on device".
  std::string Describe() const;
};

template <class T>
struct IoResult {
  T Value{};
  IoStatus Status;

  bool Ok() const { return Status.Ok(); }
  explicit operator bool() const { return Ok(); }
};

/// Makes one operation kind fail with `Code`: only its `FromCall`-th call after injection when `Once`, else that call
/// and every later one.
struct FileFault {
  FileOperation Operation = FileOperation::None;
  int FromCall = 1;
  bool Once = true;
  int Code = 5;  // EIO
};

/// The one way the program touches files. Byte contents travel in std::string. Safe to share between threads.
class FileSystem {
 public:
  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  IoResult<std::string> ReadFile(const std::filesystem::path& path);
  /// Replaces `path` so that after a crash it holds the old or the new bytes, never a mix: writes
  /// TemporaryPathFor(path), syncs it, renames it over `path`, then syncs the folder. The temporary never outlives a
  /// failure.
  IoStatus WriteFileDurably(const std::filesystem::path& path, std::string_view bytes);
  /// As WriteFileDurably, but never replaces: when `path` exists, fails with a Rename failure and EEXIST, and the
  /// file there stays as it was.
  IoStatus WriteNewFileDurably(const std::filesystem::path& path, std::string_view bytes);
  /// False also when the file cannot be examined.
  bool Exists(const std::filesystem::path& path);
  /// Entry names in `folder` (no "." or ".."), sorted; the entries are not opened.
  IoResult<std::vector<std::string>> ListFolder(const std::filesystem::path& folder);
  /// Removes a file or an empty folder.
  IoStatus Remove(const std::filesystem::path& path);
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  /// Creates `folder` and any missing parents; an existing folder is fine.
  IoStatus CreateFolders(const std::filesystem::path& folder);
  /// CreateFolders, then checks that files can be made inside (a failed Access otherwise), e.g. for the data folder.
  IoStatus PrepareWritableFolder(const std::filesystem::path& folder);

  /// The temporary beside `target` that WriteFileDurably writes first. Its name never ends in the target's
  /// extension, so a reader looking for "*.json" never sees a half-written file.
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

  /// Test hook: arms `fault`. Faults of different kinds stack; the same kind replaces.
  void InjectFault(const FileFault& fault);
  void ClearFaults();

 private:
  IoStatus WriteDurably(const std::filesystem::path& path, std::string_view bytes, bool replace);
  /// Counts a call of `operation`; returns the errno to fail it with, or 0.
  int Fault(FileOperation operation);

  struct ArmedFault {
    FileFault Fault;
    int Calls = 0;
  };
  std::mutex faultMutex_;
  std::vector<ArmedFault> faults_;
};

/// $HOME, else the user's home folder of the system's user list.
std::filesystem::path HomeFolder();

/// `$XDG_DATA_HOME/tessary` (default ~/.local/share/tessary). A relative XDG variable is ignored, as XDG says.
std::filesystem::path DataFolder();
/// `$XDG_CONFIG_HOME/tessary` (default ~/.config/tessary).
std::filesystem::path ConfigFolder();
/// `$XDG_STATE_HOME/tessary` (default ~/.local/state/tessary).
std::filesystem::path StateFolder();

}  // namespace Platform
