#pragma once

#include <string_view>

namespace Services {

/// The crash-reporting service: breadcrumb lines kept with the next report, and recorded exceptions.
class CrashLogClient {
 public:
  virtual ~CrashLogClient() = default;
  virtual void Log(std::string_view line) = 0;
  virtual void RecordException(std::string_view type, std::string_view message) = 0;
};

}  // namespace Services
