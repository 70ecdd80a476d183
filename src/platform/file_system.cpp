/*
 * Wraps the POSIX file calls so that a failure comes back as an IoStatus with the operation, errno
 * and path. Before its main system calls a method asks Fault whether an armed fault should take
 * the call's place, so tests can reach the error paths. Both durable writes run through
 * WriteDurably, which fills a temporary, syncs it, moves it into place and syncs the folder. The
 * armed faults are the object's only state, and the mutex guards them alone, not the file calls.
 * The free functions at the end derive the program's folders from the environment.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/core.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// Retries a system call that an arriving signal interrupted.
template <class Call>
auto Retry(Call call) {
  // Fits calls that report failure as -1 with errno set; any other error goes back to the caller
  // with errno untouched.
  for (;;) {
    auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

fs::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
  const char* value = std::getenv(variable);
  // Testing the first character also rejects an empty variable. /srv/x gives /srv/x/tessary, while
  // data/x falls back to the folder below home.
  const fs::path base = value && *value == '/' ? fs::path(value) : HomeFolder() / fallbackBelowHome;
  return base / "tessary";
}

IoStatus Failure(FileOperation operation, int code, const fs::path& path) {
  return {.Failed = operation, .Code = code, .Path = path};
}

fs::path FolderOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  // A bare name such as notes.json has an empty parent, which open would refuse; "." names the
  // same folder.
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  // pw_dir points into the local buffer, and the returned path copies it before the buffer goes.
  // An entry too long for the buffer makes the call fail and leads to /tmp.
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return "/tmp";
}

// The words complete "cannot ..." in Describe, which is why Access reads "write in".
std::string_view NameOf(FileOperation operation) {
  switch (operation) {
    case FileOperation::None: return "none";
    case FileOperation::Open: return "open";
    case FileOperation::Read: return "read";
    case FileOperation::Write: return "write";
    case FileOperation::Sync: return "sync";
    case FileOperation::Close: return "close";
    case FileOperation::Rename: return "rename";
    case FileOperation::Remove: return "remove";
    case FileOperation::MakeFolder: return "create folder";
    case FileOperation::List: return "list";
    case FileOperation::Stat: return "examine";
    case FileOperation::Access: return "write in";
  }
  return "?";
}

std::string IoStatus::Describe() const {
  if (Ok()) return "ok";
  return fmt::format("cannot {} {}: {}", NameOf(Failed), Path.string(), std::strerror(Code));
}

void FileSystem::InjectFault(const FileFault& fault) {
  const std::scoped_lock lock(faultMutex_);
  // Dropping the old fault of this kind keeps at most one per operation and starts its count again
  // at 0.
  std::erase_if(faults_, [&](const ArmedFault& armed) { return armed.Fault.Operation == fault.Operation; });
  faults_.push_back({fault});
}

void FileSystem::ClearFaults() {
  const std::scoped_lock lock(faultMutex_);
  faults_.clear();
}

int FileSystem::Fault(FileOperation operation) {
  const std::scoped_lock lock(faultMutex_);
  for (auto armed = faults_.begin(); armed != faults_.end(); ++armed) {
    if (armed->Fault.Operation != operation) continue;
    // With FromCall 3, the first two calls return 0 and the third returns the code. A Once fault
    // is then gone, while another keeps failing from there on.
    if (++armed->Calls < armed->Fault.FromCall) return 0;
    // Copied first, because the erase below destroys the fault it is read from.
    const int code = armed->Fault.Code;
    if (armed->Fault.Once) faults_.erase(armed);
    return code;
  }
  return 0;
}

IoResult<std::string> FileSystem::ReadFile(const fs::path& path) {
  IoResult<std::string> result;
  if (const int code = Fault(FileOperation::Open)) return {{}, Failure(FileOperation::Open, code, path)};
  const int file = Retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
  if (file < 0) return {{}, Failure(FileOperation::Open, errno, path)};

  struct stat info{};
  // The size only saves reallocations. A failed fstat or a size of 0 does no harm, since the loop
  // reads until the end anyway.
  if (::fstat(file, &info) == 0 && info.st_size > 0) result.Value.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    // Asked before each read, including the one that finds the end: a regular file of 100000 bytes
    // takes reads of 65536, 34464 and 0 bytes, so three calls count.
    if (const int code = Fault(FileOperation::Read)) {
      result.Status = Failure(FileOperation::Read, code, path);
      break;
    }
    const ssize_t count = Retry([&] { return ::read(file, buffer, sizeof buffer); });
    if (count < 0) {
      result.Status = Failure(FileOperation::Read, errno, path);
      break;
    }
    if (count == 0) break;
    result.Value.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(file);
  // A failed read hands out no partial contents.
  if (!result.Ok()) result.Value.clear();
  return result;
}

IoStatus FileSystem::WriteFileDurably(const fs::path& path, std::string_view bytes) {
  return WriteDurably(path, bytes, /*replace=*/true);
}

IoStatus FileSystem::WriteNewFileDurably(const fs::path& path, std::string_view bytes) {
  return WriteDurably(path, bytes, /*replace=*/false);
}

IoStatus FileSystem::WriteDurably(const fs::path& path, std::string_view bytes, bool replace) {
  // The temporary lies in the target's folder because a rename cannot cross file systems. One left
  // by a crash is emptied by O_TRUNC and used again.
  const fs::path temporary = TemporaryPathFor(path);
  if (const int code = Fault(FileOperation::Open)) return Failure(FileOperation::Open, code, temporary);
  const int file = Retry([&] { return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
  if (file < 0) return Failure(FileOperation::Open, errno, temporary);

  // Takes the error code by value, before close and unlink can overwrite errno. `open` tells
  // whether the descriptor still needs closing.
  auto abandon = [&](FileOperation operation, int code, bool open) {
    if (open) ::close(file);
    ::unlink(temporary.c_str());
    return Failure(operation, code, temporary);
  };

  if (const int code = Fault(FileOperation::Write)) return abandon(FileOperation::Write, code, true);
  // write may take fewer bytes than asked, so each round goes on from where the last one stopped.
  // Empty contents skip the loop and give an empty file. The Write fault counts once per file, not
  // per round.
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t count = Retry([&] { return ::write(file, bytes.data() + written, bytes.size() - written); });
    if (count < 0) return abandon(FileOperation::Write, errno, true);
    written += static_cast<std::size_t>(count);
  }
  if (const int code = Fault(FileOperation::Sync)) return abandon(FileOperation::Sync, code, true);
  // Must come before the rename, or after a crash the new name could stand for bytes that never
  // reached the disk.
  if (Retry([&] { return ::fsync(file); }) != 0) return abandon(FileOperation::Sync, errno, true);
  if (const int code = Fault(FileOperation::Close)) return abandon(FileOperation::Close, code, true);
  // Not retried and not closed again: Linux frees the descriptor even when close fails, and its
  // number may already belong to another thread's file.
  if (::close(file) != 0) return abandon(FileOperation::Close, errno, false);

  if (const int code = Fault(FileOperation::Rename)) return abandon(FileOperation::Rename, code, false);
  if (replace) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon(FileOperation::Rename, errno, false);
  } else if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    // A file system without the no-replace rename still refuses to link over an existing name.
    if (errno != EINVAL && errno != ENOSYS) return abandon(FileOperation::Rename, errno, false);
    // After the link both names lead to the same file, so removing the temporary name leaves the
    // contents in place. An existing target gives EEXIST here too.
    if (::link(temporary.c_str(), path.c_str()) != 0) return abandon(FileOperation::Rename, errno, false);
    ::unlink(temporary.c_str());
  }

  // The new name is in place; syncing the folder makes the rename itself survive a power cut.
  const fs::path folder = FolderOf(path);
  // From here on a failure no longer undoes anything: the new file is already in place, and the
  // status names the folder instead. These are the second Open and Sync of one write, so a fault
  // with FromCall 2 hits them.
  if (const int code = Fault(FileOperation::Open)) return Failure(FileOperation::Open, code, folder);
  const int folderFile = Retry([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (folderFile < 0) return Failure(FileOperation::Open, errno, folder);
  int syncCode = Fault(FileOperation::Sync);
  if (syncCode == 0 && Retry([&] { return ::fsync(folderFile); }) != 0) syncCode = errno;
  ::close(folderFile);
  if (syncCode != 0) return Failure(FileOperation::Sync, syncCode, folder);
  return {};
}

bool FileSystem::Exists(const fs::path& path) {
  if (Fault(FileOperation::Stat)) return false;
  struct stat info{};
  // stat follows links, so a link to a missing file counts as absent.
  return ::stat(path.c_str(), &info) == 0;
}

IoResult<std::vector<std::string>> FileSystem::ListFolder(const fs::path& folder) {
  if (const int code = Fault(FileOperation::List)) return {{}, Failure(FileOperation::List, code, folder)};
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return {{}, Failure(FileOperation::List, errno, folder)};
  IoResult<std::vector<std::string>> result;
  for (;;) {
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // is cleared before each call.
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (!entry) {
      // Drops the names gathered so far, so a failed listing is never taken for a short one.
      if (errno != 0) result = {{}, Failure(FileOperation::List, errno, folder)};
      break;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") result.Value.emplace_back(name);
  }
  ::closedir(listing);
  // readdir promises no order. Names are compared by bytes, which puts B.json before a.json.
  std::ranges::sort(result.Value);
  return result;
}

IoStatus FileSystem::Remove(const fs::path& path) {
  if (const int code = Fault(FileOperation::Remove)) return Failure(FileOperation::Remove, code, path);
  if (std::remove(path.c_str()) != 0) return Failure(FileOperation::Remove, errno, path);
  return {};
}

IoStatus FileSystem::Rename(const fs::path& from, const fs::path& to) {
  if (const int code = Fault(FileOperation::Rename)) return Failure(FileOperation::Rename, code, from);
  // Replaces an existing `to`, unlike WriteNewFileDurably.
  if (::rename(from.c_str(), to.c_str()) != 0) return Failure(FileOperation::Rename, errno, from);
  return {};
}

IoStatus FileSystem::CreateFolders(const fs::path& folder) {
  fs::path partial;
  // For /a/b the parts are /, a and b, so `partial` grows from / to /a to /a/b. On a failure the
  // folders already made stay.
  for (const fs::path& part : folder) {
    partial /= part;
    if (part.empty() || part == "/" || part == "." || part == "..") continue;
    struct stat info{};
    // Folders that exist are skipped before the fault is asked, so only real attempts to create
    // one are counted.
    if (::stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (const int code = Fault(FileOperation::MakeFolder)) return Failure(FileOperation::MakeFolder, code, partial);
    if (::mkdir(partial.c_str(), 0755) != 0) {
      const int code = errno;
      // Another process may have made the folder since the check above. The code was saved first
      // because this stat can change errno.
      if (code == EEXIST && ::stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
      // Something other than a folder holds the name; ENOTDIR says that more clearly than
      // "exists".
      return Failure(FileOperation::MakeFolder, code == EEXIST ? ENOTDIR : code, partial);
    }
  }
  return {};
}

IoStatus FileSystem::PrepareWritableFolder(const fs::path& folder) {
  if (IoStatus created = CreateFolders(folder); !created) return created;
  if (const int code = Fault(FileOperation::Access)) return Failure(FileOperation::Access, code, folder);
  // Making an entry in a folder takes both write and search permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return Failure(FileOperation::Access, errno, folder);
  return {};
}

fs::path FileSystem::TemporaryPathFor(const fs::path& target) {
  fs::path temporary = target;
  // += appends to the name itself: a.json gives a.json.tmp, and a.tmp gives a.tmp.part.
  temporary += target.extension() == ".tmp" ? ".part" : ".tmp";
  return temporary;
}

// These only compute a path, anew on each call; PrepareWritableFolder is what creates one.
fs::path DataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
fs::path ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
fs::path StateFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace Platform
