#pragma once

#include "services/clients/crash_log_client.h"
#include "services/journal/journal.h"

namespace Services {

/// Crash reporting on this machine: breadcrumbs and exceptions become journal lines.
class CrashLogStandIn final : public CrashLogClient {
 public:
  explicit CrashLogStandIn(Journal& journal) : journal_(journal) {}
  void Log(std::string_view line) override;
  void RecordException(std::string_view type, std::string_view message) override;

 private:
  Journal& journal_;
};

}  // namespace Services
