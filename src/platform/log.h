#pragma once

#include <functional>
#include <string_view>

/// The program's log. Lines go to standard error; any thread may write.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

/// Sends lines to `sink` instead of standard error. An empty sink restores the default.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace Platform::Log
