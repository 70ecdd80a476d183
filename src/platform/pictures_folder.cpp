/*
 * Finds the user's pictures folder and saves new pictures under names not yet taken. The folder
 * comes from the desktop's user-dirs file, with a fixed fallback; saving checks the name, makes
 * the folder, then tries numbered names until one can be written.
 */
#include "platform/pictures_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

namespace Platform {
namespace {

/// The value of `XDG_PICTURES_DIR="..."` in the user-dirs file, with $HOME put in; empty when not there or not
/// absolute.
std::filesystem::path FromUserDirs(const std::filesystem::path& file) {
  std::ifstream lines(file);
  constexpr std::string_view key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(key)) continue;
    std::string value = line.substr(key.size());
    // The value needs both its quotes; the size check keeps a lone quote from counting as the
    // pair.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    value = value.substr(1, value.size() - 2);
    // "$HOME" is five characters, so "$HOME/Bilder" keeps "/Bilder" to append to the home folder.
    if (value.starts_with("$HOME")) return HomeFolder().string() + value.substr(5);
    if (value.starts_with("/")) return value;
    return {};
  }
  return {};
}

}  // namespace

std::filesystem::path PicturesFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path configBase =
      config && *config == '/' ? std::filesystem::path(config) : HomeFolder() / ".config";
  if (auto named = FromUserDirs(configBase / "user-dirs.dirs"); !named.empty()) return named.lexically_normal();
  return HomeFolder() / "Pictures";
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
  // Unsigned, so that UTF-8 bytes from 0x80 up pass instead of comparing as negative numbers below
  // 0x20.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/') return false;
  return true;
}

IoResult<std::filesystem::path> SaveNewPicture(FileSystem& files, const std::filesystem::path& folder,
                                               std::string_view title, std::string_view extension,
                                               std::string_view bytes) {
  // Only the unnumbered name is checked. The longest suffix, " (999)", adds 6 bytes, so a name
  // stays within 206.
  if (!IsPlainFileName(std::string(title) + std::string(extension)))
    return {{}, {.Failed = FileOperation::Open, .Code = EINVAL, .Path = folder}};
  if (const IoStatus made = files.CreateFolders(folder); !made.Ok()) return {{}, made};
  for (int copy = 1; copy < 1000; ++copy) {
    const std::string name =
        copy == 1 ? fmt::format("{}{}", title, extension) : fmt::format("{} ({}){}", title, copy, extension);
    const std::filesystem::path path = folder / name;
    const IoStatus written = files.WriteNewFileDurably(path, bytes);
    if (written.Ok()) return {path, {}};
    // Only a rename that found the name taken moves on to the next number; any other failure would
    // repeat, so it ends the search.
    if (!(written.Failed == FileOperation::Rename && written.Code == EEXIST)) return {{}, written};
  }
  return {{}, {.Failed = FileOperation::Rename, .Code = EEXIST, .Path = folder}};
}

}  // namespace Platform
