/*
 * Makes a uniquely named folder under /dev/shm when that is a writable directory, else under the
 * system's temporary folder, and deletes it recursively on destruction.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <system_error>

namespace Tessary::Testing {

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const bool inMemory = std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0;
  std::string pattern = ((inMemory ? memory : std::filesystem::temp_directory_path()) / "tessary-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The overload taking an error code reports failures without throwing, as a destructor must not
  // throw.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Tessary::Testing
