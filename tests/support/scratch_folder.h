#pragma once

#include <filesystem>
#include <string>

namespace Tessary::Testing {

/// A fresh folder, removed with everything in it at the end of the scope. It lies in memory where the machine
/// offers that, as the tests sync files by the thousand and test the file layer's faults, not the disk.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace Tessary::Testing
