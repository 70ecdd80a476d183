#pragma once

#include <cstddef>

namespace Platform {

/// Blocks of at least this size get pages of their own from the system and give them back when freed.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{512} * 1024;

/// Call once at start-up, before the game allocates. The allocator then takes every block of `kLargeBlockBytes` or
/// more (textures, pixel copies, read-backs, sounds) straight from the system and returns it on free. Left to itself it
/// raises that limit whenever such a block is freed, after which large blocks come from the shared heap; one live small
/// block above them then holds the heap's pages, and memory climbs with every painting though nothing leaks.
void KeepLargeBlocksApart();

/// Hands the allocator's free pages back to the system, so that memory freed after a large piece of work (a
/// painting closed) leaves the process instead of waiting there for the next allocation. Costs a few milliseconds;
/// call it at a pause in the game, not every frame.
void ReturnFreeMemory();

}  // namespace Platform
