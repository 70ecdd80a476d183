#pragma once

#include <cstdint>

namespace Platform {

/// Holds one reference to an SDL subsystem (SDL counts them). Sets the process-wide hints first, so SDL never installs
/// its own signal handlers and touches never pose as a mouse. Internal to the platform folder.
class SdlSubsystem {
 public:
  SdlSubsystem() = default;
  /// Initialises `flags` (SDL_INIT_*). Valid() is false on failure; SDL_GetError() says why.
  explicit SdlSubsystem(std::uint32_t flags);
  SdlSubsystem(SdlSubsystem&& other) noexcept;
  SdlSubsystem& operator=(SdlSubsystem&& other) noexcept;
  ~SdlSubsystem();

  bool Valid() const { return flags_ != 0; }

 private:
  std::uint32_t flags_ = 0;
};

/// Applies the hints SDL must see before any subsystem starts. Idempotent.
void ApplySdlHints();

}  // namespace Platform
