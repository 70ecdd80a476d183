#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Chaos {

/// What a player's data folder holds once the game has closed, read as the game reads it at its next start.
struct SavedFiles {
  /// Painting file names, each with its bytes.
  std::map<std::string, std::string> Paintings;
  std::map<std::string, std::string> Icons;
  /// The bytes of the stored settings and of the shared preferences; empty when the file is missing.
  std::string Settings, SharedPreferences;
  /// One line for each file that does not load: a painting that fails its seal or its reading, an icon that is no
  /// picture, settings that are not of the store's form, a settings file the store has set aside as damaged.
  std::vector<std::string> Problems;

  /// Reads the data folder `folder` (the game's `$XDG_DATA_HOME/tessary`).
  static SavedFiles Read(const std::filesystem::path& folder);
  /// All problems as one text, for a failure message.
  std::string Report() const;
};

}  // namespace Chaos
