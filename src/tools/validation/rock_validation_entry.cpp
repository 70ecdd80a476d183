/*
 * Turns validation entries into text, either as a full dated report or as a list of the failures
 * alone.
 */
#include "tools/validation/rock_validation_entry.h"

#include "foundation/core/date_time.h"

namespace Tessary::RockValidationEntryExtensions {

std::string GetReportString(const std::vector<RockValidationEntry>& entries) {
  std::string report = "RockValidationReport (" + Kelvorin::DateTime::Now().ToString() + ")\n";
  for (const RockValidationEntry& entry : entries) {
    report += " " + entry.RockId + ": IsValid=" + (entry.IsValid() ? "True" : "False") + "\n";
    // The reason gets its own line, indented one space deeper than its entry; valid entries take a
    // single line.
    if (!entry.IsValid()) report += "  " + entry.InvalidReason + "\n";
  }
  return report;
}

// Returns an empty string when every entry is valid.
std::string GetInvalidItemsString(const std::vector<RockValidationEntry>& entries) {
  std::string lines;
  for (const RockValidationEntry& entry : entries)
    if (!entry.IsValid()) lines += entry.RockId + ": " + entry.InvalidReason + "\n";
  return lines;
}

}  // namespace Tessary::RockValidationEntryExtensions
