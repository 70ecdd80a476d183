#pragma once

#include <string>
#include <vector>

namespace Tessary {

/// The outcome of validating one rock template.
struct RockValidationEntry {
  /// The rock template's object name.
  std::string RockId;
  /// Empty for a valid rock, else the message of the first check that failed.
  std::string InvalidReason;

  bool IsValid() const { return InvalidReason.empty(); }
};

namespace RockValidationEntryExtensions {

/// "RockValidationReport (<local date and time>)", then per entry " <id>: IsValid=True|False", an invalid entry
/// followed by its reason indented by two blanks. Lines end with "\n".
std::string GetReportString(const std::vector<RockValidationEntry>& entries);
/// Empty when every entry is valid; else "<id>: <reason>" for each invalid entry, in list order, one a line.
std::string GetInvalidItemsString(const std::vector<RockValidationEntry>& entries);

}  // namespace RockValidationEntryExtensions

}  // namespace Tessary
