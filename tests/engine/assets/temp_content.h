/*
 * Ties a temporary directory to an object's lifetime and makes it the asset root meanwhile. The
 * name comes from the process id, so parallel test processes stay apart, but only one instance may
 * be alive in a process.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/assets.h"

namespace Engine::Testing {

/// A content root of its own, removed afterwards, that tests write files into.
class TempContent {
 public:
  TempContent() : root_(std::filesystem::temp_directory_path() / ("tessary-content-" + std::to_string(getpid()))) {
    // Clears anything an earlier process with the same id left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    Assets::SetRoot(root_);
  }
  ~TempContent() {
    Assets::Reset();
    std::filesystem::remove_all(root_);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  // Creates missing parent folders and replaces an existing file.
  void Write(const std::string& path, const std::string& text) const {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace Engine::Testing
