/*
 * Writes breadcrumbs and exceptions to the journal under the service "crash", told apart by
 * `Call`.
 */
#include "services/stand_in/crash_log_stand_in.h"

namespace Services {

void CrashLogStandIn::Log(std::string_view line) {
  journal_.Write({.Service = "crash", .Call = "log", .Name = std::string(line)});
}

// The type becomes the entry's name and the message a parameter.
void CrashLogStandIn::RecordException(std::string_view type, std::string_view message) {
  JournalEntry entry{.Service = "crash", .Call = "exception", .Name = std::string(type)};
  entry.Params["message"] = message;
  journal_.Write(entry);
}

}  // namespace Services
