/*
 * Logs escaped exceptions under their dynamic type, which typeid finds through the base reference,
 * and counts them.
 */
#include "engine/core/failure.h"

#include "engine/core/type_name.h"
#include "platform/log.h"

namespace Engine {
namespace {

int uncaughtCount = 0;

}  // namespace

void ReportUncaught(const std::exception& error) {
  ++uncaughtCount;
  Platform::Log::Error(TypeName(typeid(error)) + ": " + error.what());
}

int UncaughtCount() { return uncaughtCount; }

}  // namespace Engine
