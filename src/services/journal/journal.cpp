/*
 * Turns service calls into JSON lines, hides registered secrets in them and keeps the result on
 * disk. `Write` only adds to memory; `Flush` joins the pending lines to the known file text and
 * replaces the whole file. The first flush with pending lines reads the earlier file, so lines of
 * a previous run are kept.
 */
#include "services/journal/journal.h"

#include <cerrno>

#include <fmt/core.h>

#include "platform/log.h"

namespace Services {
namespace {

// Walks objects and arrays itself to put a space after each comma and colon, which the compact
// `dump` leaves out: {"a":1} becomes {"a": 1}. Keys and plain values still go through `dump` for
// escaping, and invalid UTF-8 is replaced instead of throwing.
void Append(std::string& out, const JournalParams& value) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      if (!first) out += ", ";
      out += JournalParams(key).dump(-1, ' ', false, JournalParams::error_handler_t::replace);
      out += ": ";
      Append(out, item);
      first = false;
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const JournalParams& item : value) {
      if (!first) out += ", ";
      Append(out, item);
      first = false;
    }
    out += ']';
  } else {
    out += value.dump(-1, ' ', false, JournalParams::error_handler_t::replace);
  }
}

constexpr std::string_view Hidden = "<hidden>";

}  // namespace

std::string JournalLine(const JournalEntry& entry) {
  JournalParams line = JournalParams::object();
  line["service"] = entry.Service;
  line["call"] = entry.Call;
  line["name"] = entry.Name;
  line["params"] = entry.Params.is_object() ? entry.Params : JournalParams::object();
  // Assigned by key, so an extra field named like one of the four above replaces its value in
  // place; other names follow "params".
  if (entry.Extra.is_object())
    for (const auto& [key, value] : entry.Extra.items()) line[key] = value;
  std::string out;
  Append(out, line);
  return out;
}

Journal::Journal(Platform::FileSystem& files, std::filesystem::path folder, std::uintmax_t rotateBytes)
    : files_(files), folder_(std::move(folder)), rotateBytes_(rotateBytes) {}

Journal::~Journal() {
  if (const Platform::IoStatus status = Flush(); !status)
    Platform::Log::Warning(fmt::format("journal lines lost: {}", status.Describe()));
}

void Journal::Write(const JournalEntry& entry) {
  // Hidden before the line is stored anywhere, so `Lines()` doesn't show the secret either.
  std::string line = Hide(JournalLine(entry));
  pending_ += line;
  pending_ += '\n';
  lines_.push_back(std::move(line));
}

void Journal::AddSecret(std::string value) {
  // An empty secret would match at every position, and the loop in `Hide` would never end.
  if (!value.empty()) secrets_.push_back(std::move(value));
}

std::string Journal::Hide(std::string line) const {
  // The search resumes behind the inserted text. Otherwise a secret such as "id", which occurs
  // inside "<hidden>", would be found again without end.
  for (const std::string& secret : secrets_)
    for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, at + Hidden.size()))
      line.replace(at, secret.size(), Hidden);
  return line;
}

Platform::IoStatus Journal::LoadExisting() {
  const Platform::IoResult<std::string> read = files_.ReadFile(Path());
  if (read) {
    // A missing file is no failure: `written_` stays empty and the journal starts fresh. If the
    // rename below fails, `loaded_` stays false and the next flush tries again.
    written_ = read.Value;
  } else if (read.Status.Code != ENOENT) {
    // Unreadable: keep it aside rather than write over it.
    if (Platform::IoStatus moved = files_.Rename(Path(), folder_ / RotatedFileName); !moved) return moved;
  }
  loaded_ = true;
  return {};
}

Platform::IoStatus Journal::Flush() {
  if (pending_.empty()) return {};
  if (!folderReady_) {
    if (Platform::IoStatus made = files_.CreateFolders(folder_); !made) return made;
    folderReady_ = true;
  }
  if (!loaded_)
    if (Platform::IoStatus status = LoadExisting(); !status) return status;
  // With a limit of 100, 90 bytes written and 20 pending make 110, so the file is rotated and the
  // new one holds 20; exactly 100 still fits. With nothing written yet there is no rotation, so a
  // single batch above the limit goes out whole.
  if (!written_.empty() && written_.size() + pending_.size() > rotateBytes_) {
    if (Platform::IoStatus moved = files_.Rename(Path(), folder_ / RotatedFileName); !moved) return moved;
    written_.clear();
  }
  std::string text = written_ + pending_;
  if (Platform::IoStatus status = files_.WriteFileDurably(Path(), text); !status) return status;
  // Memory changes only after the write succeeded; on failure `pending_` is intact for the next
  // flush.
  written_ = std::move(text);
  pending_.clear();
  return {};
}

}  // namespace Services
