#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace Platform {

/// The user's pictures folder: XDG_PICTURES_DIR of `$XDG_CONFIG_HOME/user-dirs.dirs` when it names one ("$HOME/..."
/// or absolute), else ~/Pictures.
std::filesystem::path PicturesFolder();

/// Whether `name` can be a file name as it stands: not empty, no '/', no NUL or other control character, not "." or
/// "..", at most 200 bytes.
bool IsPlainFileName(std::string_view name);

/// Writes `bytes` as a new file "<title><extension>" in `folder` (made when missing), or "<title> (2)<extension>" and
/// so on when that name is taken: an existing picture is never replaced. Gives the path written. A title that is not
/// a plain file name is refused with an Open failure and EINVAL.
IoResult<std::filesystem::path> SaveNewPicture(FileSystem& files, const std::filesystem::path& folder,
                                               std::string_view title, std::string_view extension,
                                               std::string_view bytes);

}  // namespace Platform
