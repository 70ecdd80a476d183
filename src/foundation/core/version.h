#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvorin {

/// An application version of two to four non-negative parts, major.minor[.build[.revision]].
///
/// Parts compare in order, and a part that is not set ranks below 0: 1.5.0 < 1.10 and 1.15 < 1.15.0. So 1.2 and
/// 1.2.0 are different versions.
class Version {
 public:
  /// 0.0
  Version() = default;
  /// Throws ArgumentError for a negative part.
  Version(int major, int minor);
  Version(int major, int minor, int build);
  Version(int major, int minor, int build, int revision);

  /// Two to four dot-separated decimal numbers, nothing else. Throws FormatError for any other text (the empty
  /// text included), RangeError for a part beyond 32 bits.
  static Version Parse(std::string_view text);
  static std::optional<Version> TryParse(std::string_view text);

  int Major() const { return major_; }
  int Minor() const { return minor_; }
  /// -1 when not set.
  int Build() const { return build_; }
  int Revision() const { return revision_; }

  /// The parts that are set, joined by ".".
  std::string ToString() const;

  friend bool operator==(const Version&, const Version&) = default;
  friend auto operator<=>(const Version&, const Version&) = default;

 private:
  int major_ = 0, minor_ = 0, build_ = -1, revision_ = -1;
};

}  // namespace Kelvorin
