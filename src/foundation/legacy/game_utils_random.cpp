/*
 * Parses the whole comma-separated list before drawing from it, so a bad part throws whichever
 * number would have been picked.
 */
#include "foundation/legacy/game_utils_random.h"

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "foundation/core/text.h"

namespace GameUtils {

int GetRandomIntFromCSV(std::string_view text) {
  std::vector<int> numbers;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view part =
        Kelvorin::TrimWhitespace(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    const auto number = Kelvorin::ParseInt32(part);
    // Overflow is tested ahead of the general failure so that it gets its own error type.
    if (number.Status == Kelvorin::NumberStatus::Overflow)
      throw Engine::RangeError(fmt::format("number beyond 32 bits in list: {}", text));
    if (!number) throw Engine::FormatError(fmt::format("not a list of integers: {}", text));
    numbers.push_back(number.Value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // The list holds at least one number here, because each pass of the loop either stores one or
  // throws.
  return numbers[Engine::Time::Random().Range(0, static_cast<int>(numbers.size()))];
}

}  // namespace GameUtils
