#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TESSARY_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESSARY_OWN_ALLOCATOR 1
#endif

namespace Platform {
namespace {

[[maybe_unused]] long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Seen from outside, so that the compiler keeps every block and its pages.
void* volatile lastBlock = nullptr;

[[maybe_unused]] void* Touched(std::size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  lastBlock = block;
  return lastBlock;
}

// A painting frees its large blocks while small ones made meanwhile (scene objects, records) live on.
TEST(Memory, FreedLargeBlocksLeaveTheProcessWhileSmallOnesLiveBetweenThem) {
#if defined(TESSARY_OWN_ALLOCATOR) || !defined(__GLIBC__)
  GTEST_SKIP() << "another allocator serves this build";
#else
  KeepLargeBlocksApart();
  constexpr std::size_t kLarge = 4 * kLargeBlockBytes;
  constexpr int kCount = 24;
  // A large block freed once: the allocator's own rule would now serve the next ones from the shared heap.
  std::free(Touched(kLarge));
  std::vector<void*> large, small;
  for (int i = 0; i < kCount; ++i) {
    large.push_back(Touched(kLarge));
    small.push_back(Touched(64));
  }
  const long before = ResidentBytes();
  for (void* block : large) std::free(block);
  const long released = before - ResidentBytes();
  EXPECT_GE(released, static_cast<long>(kLarge) * kCount * 9 / 10);
  for (void* block : small) std::free(block);
#endif
}

}  // namespace
}  // namespace Platform
