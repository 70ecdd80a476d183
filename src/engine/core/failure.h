#pragma once

#include <stdexcept>
#include <utility>

namespace Engine {

/// Root of the failures that are part of the game's flow. No library throws one of these.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// clang-format off
struct NullError : Failure { using Failure::Failure; };
struct ArgumentError : Failure { using Failure::Failure; };
struct InvalidOperationError : Failure { using Failure::Failure; };
struct FormatError : Failure { using Failure::Failure; };
struct RangeError : Failure { using Failure::Failure; };
struct NotSupportedError : Failure { using Failure::Failure; };
struct NotImplementedError : Failure { using Failure::Failure; };
struct GeneralError : Failure { using Failure::Failure; };
// clang-format on

/// Logs and counts an exception that left a hook, a listener or a routine.
void ReportUncaught(const std::exception& error);

/// How many exceptions have been reported since the program started.
int UncaughtCount();

/// Runs `call`. An exception ends only that call, and is reported.
template <class Call>
void Guarded(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const std::exception& error) {
    ReportUncaught(error);
  }
}

}  // namespace Engine
