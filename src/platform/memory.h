#pragma once

namespace Platform {

/// Hands the allocator's free pages back to the system, so that memory freed after a large piece of work (a
/// painting closed) leaves the process instead of waiting there for the next allocation. Costs a few milliseconds;
/// call it at a pause in the game, not every frame.
void ReturnFreeMemory();

}  // namespace Platform
