#pragma once

namespace Services {

/// The one implementation of an upward interface that a higher folder installed, or the interface's own default.
/// `class AdManagerLink : public InstalledLink<AdManagerLink>`; the default is a plain `AdManagerLink`.
template <class Link>
class InstalledLink {
 public:
  static Link& Current() {
    static Link fallback;
    return installed_ ? *installed_ : fallback;
  }
  /// The caller keeps `link` alive while installed; null puts the default back.
  static void Install(Link* link) { installed_ = link; }

 private:
  static inline Link* installed_ = nullptr;
};

}  // namespace Services
