/*
 * Builds versions from numbers or from text and writes them back. Both text entry points share one
 * parser that reports failure as a value; one turns it into exceptions, the other into an empty
 * optional. Unset trailing parts are held as -1 from parsing through to printing.
 */
#include "foundation/core/version.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/failure.h"
#include "foundation/core/text.h"

namespace Kelvorin {

namespace {

void RequireNonNegative(std::initializer_list<int> parts) {
  for (const int part : parts)
    if (part < 0) throw Engine::ArgumentError(fmt::format("a version part can't be negative: part={}", part));
}

enum class Failure { None, Format, Range };

// Fills `parts` from the left and sets `count` to the number read. On failure both may hold a
// partial result, so callers look at the return value first.
Failure ParseParts(std::string_view text, int (&parts)[4], int& count) {
  count = 0;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view piece = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // The count test stops a fifth part before it is written past the array. The empty test covers
    // "", "1." and "1..2"; the minus test is needed because ParseInt32 accepts a leading '-'.
    if (count == 4 || piece.empty() || piece.front() == '-') return Failure::Format;
    const auto number = ParseInt32(piece);
    // Must come before the general test, which is also true for an overflow and would report it as
    // a format error.
    if (number.Status == NumberStatus::Overflow) return Failure::Range;
    if (!number) return Failure::Format;
    parts[count++] = number.Value;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return count < 2 ? Failure::Format : Failure::None;
}

}  // namespace

Version::Version(int major, int minor) : major_(major), minor_(minor) { RequireNonNegative({major, minor}); }

Version::Version(int major, int minor, int build) : major_(major), minor_(minor), build_(build) {
  RequireNonNegative({major, minor, build});
}

Version::Version(int major, int minor, int build, int revision)
    : major_(major), minor_(minor), build_(build), revision_(revision) {
  RequireNonNegative({major, minor, build, revision});
}

Version Version::Parse(std::string_view text) {
  int parts[4] = {0, 0, -1, -1};
  int count = 0;
  switch (ParseParts(text, parts, count)) {
    case Failure::Format: throw Engine::FormatError(fmt::format("not a version of 2 to 4 numbers: '{}'", text));
    case Failure::Range: throw Engine::RangeError(fmt::format("a version part is too large: '{}'", text));
    case Failure::None: break;
  }
  Version version;
  version.major_ = parts[0];
  version.minor_ = parts[1];
  version.build_ = count > 2 ? parts[2] : -1;
  version.revision_ = count > 3 ? parts[3] : -1;
  return version;
}

std::optional<Version> Version::TryParse(std::string_view text) {
  int parts[4] = {0, 0, -1, -1};
  int count = 0;
  if (ParseParts(text, parts, count) != Failure::None) return std::nullopt;
  // The same text has just passed the parser, so this second pass doesn't throw.
  return Parse(text);
}

std::string Version::ToString() const {
  std::string text = fmt::format("{}.{}", major_, minor_);
  // An unset part is left out while a zero is printed, which keeps 1.2 and 1.2.0 distinct as text.
  if (build_ >= 0) text += fmt::format(".{}", build_);
  if (revision_ >= 0) text += fmt::format(".{}", revision_);
  return text;
}

}  // namespace Kelvorin
