#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/file_system.h"

namespace Services {

/// Journal parameters keep the order in which they were added.
using JournalParams = nlohmann::ordered_json;

/// One call to an outside service. `Extra` holds further fields written after "params", such as "collecting".
struct JournalEntry {
  std::string Service;
  std::string Call;
  std::string Name;
  JournalParams Params = JournalParams::object();
  JournalParams Extra = JournalParams::object();
};

/// The text of one journal line, without the line end: {"service": "analytics", "call": "event", ...}.
std::string JournalLine(const JournalEntry& entry);

/// `$XDG_STATE_HOME/tessary/journal.jsonl`: one JSON line per call to an outside service, in call order.
///
/// Lines gather in memory and reach the file on `Flush` (the service hub flushes once a frame and on quit), which
/// replaces the file durably. When a flush would take the file past `RotateBytes`, the file moves to
/// "journal.1.jsonl" (replacing an older one) and a new file starts. Lines carry no time, so the same calls give the
/// same file. A value registered with `AddSecret` never reaches the file: it is written as "<hidden>".
class Journal {
 public:
  static constexpr std::uintmax_t DefaultRotateBytes = 4u << 20;
  static constexpr std::string_view FileName = "journal.jsonl";
  static constexpr std::string_view RotatedFileName = "journal.1.jsonl";

  Journal(Platform::FileSystem& files, std::filesystem::path folder, std::uintmax_t rotateBytes = DefaultRotateBytes);
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal();

  void Write(const JournalEntry& entry);
  /// Keys and tokens: each occurrence in a later line is replaced. Empty values are ignored.
  void AddSecret(std::string value);

  /// Writes the lines gathered since the last flush. Nothing pending is success. A failed write keeps the lines
  /// for the next flush.
  Platform::IoStatus Flush();

  /// Every line written through this journal since it was made, flushed or not; for tests and the driver.
  const std::vector<std::string>& Lines() const { return lines_; }
  std::filesystem::path Path() const { return folder_ / FileName; }

 private:
  Platform::IoStatus LoadExisting();
  std::string Hide(std::string line) const;

  Platform::FileSystem& files_;
  std::filesystem::path folder_;
  std::uintmax_t rotateBytes_;
  std::vector<std::string> secrets_;
  std::vector<std::string> lines_;
  /// The file's text as last written, once read.
  std::string written_;
  std::string pending_;
  bool loaded_ = false;
  bool folderReady_ = false;
};

}  // namespace Services
