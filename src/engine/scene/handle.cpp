/*
 * Throws the `NullError` that using an absent handle ends in.
 */
#include "engine/scene/handle.h"

namespace Engine {

void ThrowAbsent(const std::string& typeName) {
  throw NullError("expected object of " + typeName + " but entry was null");
}

}  // namespace Engine
