#pragma once

#include <exception>
#include <vector>

#include "engine/core/failure.h"

namespace Kelvorin {

/// Several failures reported as one, as a batch of tasks gives them.
struct AggregateError : Engine::GeneralError {
  explicit AggregateError(std::vector<std::exception_ptr> inner)
      : GeneralError("One or more errors occurred."), InnerExceptions(std::move(inner)) {}

  std::vector<std::exception_ptr> InnerExceptions;
};

}  // namespace Kelvorin
