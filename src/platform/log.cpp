/*
 * Hands each line to the installed sink, or to standard error when there is none.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace Platform::Log {
namespace {

std::mutex mutex;
Sink currentSink;

const char* Prefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Write(Level level, std::string_view line) {
  // The sink runs with this non-recursive lock held, so it must not call Write or SetSink itself.
  const std::scoped_lock lock(mutex);
  if (currentSink) return currentSink(level, line);
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  currentSink = std::move(sink);
}

}  // namespace Platform::Log
