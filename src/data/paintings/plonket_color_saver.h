#pragma once

#include <memory>
#include <string>

namespace Tessary {

class CreateElementPlonketColor;

/// A self-contained copy of one paint colour, kept with each painted area so that a painting stays drawable when
/// its colour leaves the catalogue.
class PlonketColorSaver {
 public:
  static constexpr int CURRENT_VERSION = 2;

  /// Primary colour as RRGGBB, upper-case, without "#".
  std::string c;
  std::string c2;
  /// Name of the pattern picture in the catalogue's atlas; empty for none.
  std::string p;
  /// Smoothness with exactly three decimals after a point.
  std::string s;
  std::string s2;
  /// `ColorSmoothnessMode`.
  int sm = 0;
  int v = CURRENT_VERSION;

  PlonketColorSaver() = default;
  /// A copy of `color`; its alpha is not kept.
  explicit PlonketColorSaver(const CreateElementPlonketColor& color);

  /// A new, nameless colour element from the copy; none when a text does not parse or the pattern is not in the
  /// catalogue's atlas. Never throws.
  std::shared_ptr<CreateElementPlonketColor> GetCreateElement() const;

  void OnBeforeWrite() { v = CURRENT_VERSION; }
  /// Copies of version 1 or less kept smoothness and transparency in one number: above 0.9 meant transparency.
  void OnAfterRead();
};

/// Three decimals after a point, without locale.
std::string SmoothnessText(float value);

}  // namespace Tessary
