#pragma once

#include <string_view>

namespace Kelvorin::Extended::Common::Utilities {

/// The component library's plain log: it writes nothing, so its calls cost no output.
struct Log {
  static void Message(std::string_view /*text*/) {}
};

}  // namespace Kelvorin::Extended::Common::Utilities
