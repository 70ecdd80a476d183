/*
 * Holds the collection helpers that are not templates: the failing end of the index check and a
 * linear search over strings.
 */
#include "foundation/collections/collection_extensions.h"

#include <fmt/format.h>

namespace Kelvorin::Detail {

// The index is signed so that popping the last item of an empty list reports index=-1, count=0.
void ThrowIndex(long long index, size_t count) {
  throw Engine::RangeError(fmt::format("index out of range: index={}, count={}", index, count));
}

}  // namespace Kelvorin::Detail

namespace Kelvorin::SDK::Common::Extensions {

inline namespace StringCollectionExtensions {

int FindIndexOf(const std::vector<std::string>& collection, std::string_view item) {
  for (size_t i = 0; i < collection.size(); ++i)
    if (collection[i] == item) return static_cast<int>(i);
  return -1;
}

}  // namespace StringCollectionExtensions

}  // namespace Kelvorin::SDK::Common::Extensions
